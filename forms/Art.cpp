/*
 * Holds the pictures by name in one sorted map, which the first lookup fills by running the
 * drawing code for every entry. art() and artNames() both go through catalogue(), so whichever
 * runs first pays for the drawing and later calls only read. The map is never changed after that,
 * so the references and views handed out stay valid until static objects are destroyed.
 */
#include "forms/Art.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "forms/ArtKit.h"
#include "forms/ArtParts.h"

namespace wuselix::forms {

namespace {

using Catalogue = std::map<std::string, Art, std::less<>>;

Catalogue build() {
    Catalogue c;
    c["player.updown"] = playerPicture(false, Gaze::Front);
    c["player.right"] = playerPicture(false, Gaze::Right);
    c["player.left"] = playerPicture(false, Gaze::Left);
    c["player.sick.updown"] = playerPicture(true, Gaze::Front);
    c["player.sick.right"] = playerPicture(true, Gaze::Right);
    c["player.sick.left"] = playerPicture(true, Gaze::Left);
    c["enemy.left"] = saucerPicture(Gaze::Left);
    c["enemy.right"] = saucerPicture(Gaze::Right);
    c["enemy.front"] = saucerPicture(Gaze::Front);
    c["croc.0"] = crocPicture(0);
    c["croc.1"] = crocPicture(1);
    for (int pose = 0; pose < 3; ++pose) {
        const Art up = snakePicture(pose);
        const std::string n = std::to_string(pose);
        c["snake.up." + n] = up;
        c["snake.down." + n] = flipped(up);
        // Lying on its side: heading right, then heading left.
        c["snake.side." + n] = rotatedClockwise(up);
        // Poses 0 to 2 head right and 3 to 5 head left, so pose 1 fills both snake.side.1 and
        // snake.side.4.
        c["snake.side." + std::to_string(pose + 3)] = mirrored(rotatedClockwise(up));
    }
    c["lbomb"] = bombPicture();
    c["gate"] = gatePicture();
    c["key"] = keyPicture();
    c["exit"] = exitPicture();
    for (int k = 1; k <= 4; ++k) c["lx" + std::to_string(k)] = lifeLetterPicture(k);
    c["title"] = titlePicture();
    c["walker"] = walkerPicture(false);
    c["walker.odd"] = walkerPicture(true);
    return c;
}

const Catalogue& catalogue() {
    // A local static is initialised once even with several threads calling; if a builder throws,
    // the next call tries again.
    static const Catalogue pictures = build();
    return pictures;
}

}  // namespace

const Art& art(std::string_view name) {
    const Catalogue& c = catalogue();
    const auto it = c.find(name);
    if (it == c.end()) throw std::out_of_range("no picture named " + std::string(name));
    return it->second;
}

std::vector<std::string_view> artNames() {
    std::vector<std::string_view> names;
    // The names are views of the map's own keys, in sorted order.
    for (const auto& [name, picture] : catalogue()) names.emplace_back(name);
    return names;
}

}  // namespace wuselix::forms
