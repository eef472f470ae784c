#pragma once
// The private game state of the game window, in one list: the class declares these
// fields from it and the headless runner reaches each one by its name.
// X(type, name)
// clang-format off
#define WUSELIX_TFORM1_FIELDS(X)                                                            \
    X(int32_t, PlayerX) X(int32_t, PlayerY) X(int32_t, PlayerOldX) X(int32_t, PlayerOldY)    \
    X(int32_t, PlayerDX) X(int32_t, PlayerDY) X(int32_t, PlayerFrame) X(int32_t, PlayerStartX) \
    X(int32_t, PlayerStartY) X(int32_t, Slowed) X(int32_t, OnBomb)                          \
    X(int32_t, Enemy1X) X(int32_t, Enemy1Y) X(int32_t, Enemy1OldX) X(int32_t, Enemy1OldY)    \
    X(int32_t, Enemy1DX) X(int32_t, Enemy1DY) X(int32_t, Enemy1Frame)                       \
    X(int32_t, Enemy1StartX) X(int32_t, Enemy1StartY)                                       \
    X(int32_t, Enemy2X) X(int32_t, Enemy2Y) X(int32_t, Enemy2OldX) X(int32_t, Enemy2OldY)    \
    X(int32_t, Enemy2DX) X(int32_t, Enemy2DY) X(int32_t, Enemy2Frame)                       \
    X(int32_t, Enemy2StartX) X(int32_t, Enemy2StartY)                                       \
    X(int32_t, CrocX) X(int32_t, CrocY) X(int32_t, CrocOldX) X(int32_t, CrocOldY)            \
    X(int32_t, CrocFrame)                                                                   \
    X(int32_t, SweeperX) X(int32_t, SweeperY) X(int32_t, SweeperOldX) X(int32_t, SweeperOldY) \
    X(int32_t, SweeperDY) X(int32_t, SweeperFrame)                                          \
    X(int32_t, AnchorX) X(int32_t, AnchorY) X(int32_t, AnchorResetX) X(int32_t, AnchorResetY) \
    X(uint8_t, AnchorBonusPending)                                                          \
    X(int32_t, RunawayDX) X(int32_t, RunawayDY) X(int32_t, RunawayOldX) X(int32_t, RunawayOldY) \
    X(int32_t, CheatCount) X(bool, CheatCountOff)                                           \
    X(std::unique_ptr<Surface>, PlayerUnder) X(std::unique_ptr<Surface>, Enemy1Under)        \
    X(std::unique_ptr<Surface>, Enemy2Under) X(std::unique_ptr<Surface>, CrocUnder)          \
    X(std::unique_ptr<Surface>, SweeperUnder)

// The handlers and operations of the game window that take no argument.
#define WUSELIX_TFORM1_HANDLERS(X)                                                           \
    X(FormCreate) X(FormClose)                                                               \
    X(Timer1Timer) X(Timer2Timer) X(Timer3Timer) X(Timer4Timer) X(Timer5Timer) X(Timer6Timer) \
    X(Timer7Timer) X(Timer8Timer) X(Timer9Timer) X(Timer10Timer) X(Timer11Timer) X(FormTimer) \
    X(NeuesSpiel1Click) X(Highscor1Click) X(Ende1Click) X(sehrleicht1Click) X(Leicht2Click)  \
    X(Leicht1Click) X(Schwer1Click) X(Turbo1Click) X(Info1Click)                             \
    X(NextLevel) X(CheckContacts) X(CheckTeleportPads) X(CheckAnchorBonus)                   \
    /* Button1Click eats the energy point under the player (the design's name) */          \
    X(Button1Click)                                                                          \
    X(EnterHighscore)
// clang-format on
