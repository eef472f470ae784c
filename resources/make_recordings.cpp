// make_recordings OUT_DIR
//
// Synthesises the game's five recordings and writes them into OUT_DIR twice: as
// AUTSCH.wav, BIM.wav, LEBEN.wav, LEER.wav and START.wav for listening, and as
// recordings_data.cpp, which carries the same bytes inside the program.
// Every recording is a complete RIFF WAVE image: PCM, mono, 8-bit unsigned, with
// the canonical 44-byte header. Sizes and rates are fixed by the game; the output
// is the same on every run (the only noise comes from a fixed-seed generator).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr size_t kHeaderBytes = 44;
constexpr double kPeak = 0.8;  // of full scale, so nothing clips in 8 bits

using Signal = std::vector<double>;

// A tiny xorshift generator: repeatable noise without touching the clock.
class Noise {
public:
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    uint32_t state_ = 0x5eed1234u;
};

// A two-pole resonator: the formants of the cry and the hiss of its "tsch".
class Resonator {
public:
    double step(double in, double freq, double bandwidth, double rate) {
        const double r = std::exp(-std::numbers::pi * bandwidth / rate);
        const double a1 = 2.0 * r * std::cos(kTwoPi * freq / rate);
        const double a2 = -r * r;
        const double out = (1.0 - r) * in + a1 * y1_ + a2 * y2_;
        y2_ = y1_;
        y1_ = out;
        return out;
    }

private:
    double y1_ = 0.0, y2_ = 0.0;
};

double lerp(double a, double b, double t) { return a + (b - a) * t; }

// Rises linearly over `attack` seconds and falls over the last `release` seconds
// of a span `length` seconds long, so every note starts and ends at zero.
double edges(double t, double length, double attack, double release) {
    const double in = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
    const double out = release > 0.0 ? std::min(1.0, (length - t) / release) : 1.0;
    return std::clamp(std::min(in, out), 0.0, 1.0);
}

double noteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// "Autsch": a voiced buzz whose pitch falls from a cry to a groan while its
// formants glide from "a" to "u", followed by the hissed "tsch".
Signal autsch(size_t samples, double rate) {
    Signal out(samples, 0.0);
    Noise noise;
    Resonator f1, f2, f3, hiss;
    const double vowelEnd = 0.86, hissStart = 0.80, hissEnd = 1.24;
    double phase = 0.0;
    for (size_t i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / rate;
        if (t < vowelEnd) {
            const double u = t / vowelEnd;
            const double pitch =
                470.0 * std::pow(170.0 / 470.0, u) * (1.0 + 0.03 * std::sin(kTwoPi * 6.0 * t));
            phase += pitch / rate;
            phase -= std::floor(phase);
            const double glottis = 1.0 - 2.0 * phase;  // a falling saw is rich in harmonics
            const double voice = f1.step(glottis, lerp(850.0, 380.0, u), 110.0, rate) * 1.0 +
                f2.step(glottis, lerp(1250.0, 820.0, u), 130.0, rate) * 0.7 +
                f3.step(glottis, 2600.0, 200.0, rate) * 0.25;
            const double env = edges(t, vowelEnd, 0.025, 0.30) * (1.0 - 0.35 * u);
            out[i] += voice * env;
        }
        if (t >= hissStart && t < hissEnd) {
            const double s = t - hissStart;
            const double sh = hiss.step(noise.next(), 3200.0, 1800.0, rate);
            out[i] += sh * 0.9 * edges(s, hissEnd - hissStart, 0.06, 0.25);
        }
    }
    return out;
}

// "Bim": a struck bell, a few inharmonic partials that ring out, the high ones first.
Signal bim(size_t samples, double rate) {
    struct Partial {
        double ratio, level, decay;  // decay: seconds to fall by 1/e
    };
    constexpr Partial partials[] = {
        {0.5, 0.35, 0.45}, {1.0, 1.0, 0.32},   {1.19, 0.45, 0.22}, {1.5, 0.35, 0.18},
        {2.0, 0.30, 0.14}, {2.74, 0.18, 0.09}, {3.76, 0.10, 0.06}, {5.4, 0.06, 0.04},
    };
    const double base = 880.0;
    const double length = static_cast<double>(samples) / rate;
    Signal out(samples, 0.0);
    for (size_t i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / rate;
        double v = 0.0;
        for (const auto& p : partials)
            v += p.level * std::exp(-t / p.decay) * std::sin(kTwoPi * base * p.ratio * t);
        out[i] = v * edges(t, length, 0.002, 0.05);
    }
    return out;
}

// A bright tone of a few harmonics: the voice of both jingles.
double chime(double phase, int harmonics) {
    double v = 0.0;
    for (int h = 1; h <= harmonics; ++h) v += std::sin(kTwoPi * h * phase) / h;
    return v;
}

// "Leben": a rising major arpeggio that lands on a held, shimmering chord.
Signal leben(size_t samples, double rate) {
    const int steps[] = {72, 76, 79, 84, 88};  // C5 E5 G5 C6 E6
    const double stepLength = 0.17;
    const double chordStart = stepLength * std::size(steps);
    const int chord[] = {84, 88, 91, 96};  // C6 E6 G6 C7
    const double length = static_cast<double>(samples) / rate;
    Signal out(samples, 0.0);
    for (size_t i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / rate;
        double v = 0.0;
        if (t < chordStart) {
            const size_t k = static_cast<size_t>(t / stepLength);
            const double s = t - static_cast<double>(k) * stepLength;
            v = chime(noteHz(steps[k]) * s, 4) * edges(s, stepLength, 0.005, 0.02) * std::exp(-s / 0.25);
        } else {
            const double s = t - chordStart;
            // A gentle vibrato: the time base sways by 0.4 % at 5.5 Hz.
            const double swaying = s + 0.004 * (1.0 - std::cos(kTwoPi * 5.5 * s)) / (kTwoPi * 5.5);
            for (int note : chord) v += chime(noteHz(note) * swaying, 3) * 0.45;
            v *= edges(s, length - chordStart, 0.005, 0.35) * std::exp(-s / 0.7);
        }
        out[i] = v;
    }
    return out;
}

// The intro tune: two bars of a skipping melody over a bass, made to loop.
// Every note holds a whole number of cycles and starts and ends at zero, and the
// last bar leads back to the first, so the loop seam is neither heard nor seen.
Signal start(size_t samples, double rate) {
    const int melody[] = {72, 76, 79, 84, 81, 77, 81, 84, 79, 76, 79, 76, 74, 77, 71, 74};
    const int bass[] = {48, 48, 53, 53, 48, 48, 55, 55};  // C C F F C C G G
    Signal out(samples, 0.0);
    auto addVoice = [&](const auto& notes, double level, int harmonics, double decay) {
        const size_t count = std::size(notes);
        for (size_t n = 0; n < count; ++n) {
            const size_t from = samples * n / count, to = samples * (n + 1) / count;
            const double length = static_cast<double>(to - from) / rate;
            const double cycles = std::max(1.0, std::round(noteHz(notes[n]) * length));
            const double hz = cycles / length;
            for (size_t i = from; i < to; ++i) {
                const double s = static_cast<double>(i - from) / rate;
                out[i] +=
                    level * chime(hz * s, harmonics) * edges(s, length, 0.004, 0.02) * std::exp(-s / decay);
            }
        }
    };
    addVoice(melody, 1.0, 4, 0.22);
    addVoice(bass, 0.7, 2, 0.4);
    return out;
}

// Scales a signal to kPeak of full scale and turns it into unsigned 8-bit samples.
std::vector<uint8_t> toPcm8(const Signal& signal) {
    double peak = 0.0;
    for (double v : signal) peak = std::max(peak, std::abs(v));
    const double gain = peak > 0.0 ? kPeak * 127.0 / peak : 0.0;
    std::vector<uint8_t> pcm;
    pcm.reserve(signal.size());
    for (double v : signal)
        pcm.push_back(static_cast<uint8_t>(std::clamp(128L + std::lround(v * gain), 0L, 255L)));
    return pcm;
}

void putLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int b = 0; b < bytes; ++b) out.push_back(static_cast<uint8_t>(value >> (8 * b)));
}

void putTag(std::vector<uint8_t>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

// The canonical RIFF WAVE image: RIFF header, a 16-byte "fmt " chunk, the "data" chunk.
std::vector<uint8_t> waveImage(const std::vector<uint8_t>& pcm, uint32_t rate) {
    std::vector<uint8_t> out;
    out.reserve(kHeaderBytes + pcm.size());
    const auto dataBytes = static_cast<uint32_t>(pcm.size());
    putTag(out, "RIFF");
    putLe(out, 36 + dataBytes, 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putLe(out, 16, 4);    // chunk size
    putLe(out, 1, 2);     // PCM
    putLe(out, 1, 2);     // mono
    putLe(out, rate, 4);  // sample rate
    putLe(out, rate, 4);  // byte rate: one byte per frame
    putLe(out, 1, 2);     // block align
    putLe(out, 8, 2);     // bits per sample
    putTag(out, "data");
    putLe(out, dataBytes, 4);
    out.insert(out.end(), pcm.begin(), pcm.end());
    return out;
}

struct Made {
    std::string name;
    std::vector<uint8_t> image;
};

Made make(const std::string& name, size_t fileBytes, uint32_t rate, Signal (*voice)(size_t, double)) {
    const size_t samples = fileBytes - kHeaderBytes;
    const std::vector<uint8_t> pcm =
        voice ? toPcm8(voice(samples, rate)) : std::vector<uint8_t>(samples, 128);
    return {name, waveImage(pcm, rate)};
}

bool writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    return static_cast<bool>(file.flush());
}

std::string dataSource(const std::vector<Made>& recordings) {
    std::string src =
        "// Generated by make_recordings: the game's recordings as RIFF WAVE images.\n"
        "#include \"support/Recordings.h\"\n\n"
        "namespace wuselix {\nnamespace {\n\n";
    for (const auto& r : recordings) {
        src += "constexpr uint8_t k" + r.name + "[] = {";
        for (size_t i = 0; i < r.image.size(); ++i) {
            src += (i % 24 == 0) ? "\n    " : " ";
            src += std::to_string(r.image[i]) + ",";
        }
        src += "\n};\n\n";
    }
    src += "constexpr Recording kRecordings[] = {\n";
    for (const auto& r : recordings) src += "    {\"" + r.name + "\", k" + r.name + "},\n";
    src +=
        "};\n\n}  // namespace\n\n"
        "std::span<const Recording> allRecordings() { return kRecordings; }\n\n"
        "}  // namespace wuselix\n";
    return src;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_recordings OUT_DIR\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);

    const std::vector<Made> recordings = {
        make("AUTSCH", 28954, 22050, autsch), make("BIM", 10040, 11025, bim),
        make("LEBEN", 41500, 22050, leben),   make("LEER", 8314, 22050, nullptr),
        make("START", 52346, 22050, start),
    };

    bool ok = true;
    for (const auto& r : recordings)
        ok &= writeFile(dir / (r.name + ".wav"), std::string(r.image.begin(), r.image.end()));
    ok &= writeFile(dir / "recordings_data.cpp", dataSource(recordings));
    if (!ok) {
        std::cerr << "make_recordings: cannot write into " << dir << "\n";
        return 1;
    }
    return 0;
}
