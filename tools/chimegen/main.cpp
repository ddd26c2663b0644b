// Writes the coin chime of the child posture game as a WAV file: two bright bell notes a fifth
// apart (B5, then E6 over it), each a few inharmonic partials with a fast attack and an exponential
// decay. 44.1 kHz, 16-bit, mono, about 0.45 s.
//
//   senzo_chimegen <output.wav>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kSeconds = 0.45;
constexpr double kPi = 3.14159265358979323846;

struct Note {
    double start;  // seconds
    double hertz;
    double level;
};

// Bell-like partials: ratio to the fundamental, relative level, decay rate (1/s).
struct Partial {
    double ratio;
    double level;
    double decay;
};
constexpr Partial kPartials[] = {{1.0, 1.0, 9.0}, {2.0, 0.45, 14.0}, {3.01, 0.2, 22.0}, {4.2, 0.1, 30.0}};
constexpr double kAttack = 0.004;

void put16(std::ofstream& out, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(b, 2);
}

void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: senzo_chimegen <output.wav>\n");
        return 2;
    }
    const Note notes[] = {{0.0, 987.77, 0.55}, {0.085, 1318.51, 0.6}};
    const int count = static_cast<int>(kSeconds * kRate);
    std::vector<double> mix(count, 0.0);
    for (const Note& note : notes) {
        for (int i = static_cast<int>(note.start * kRate); i < count; ++i) {
            const double t = static_cast<double>(i) / kRate - note.start;
            const double attack = t < kAttack ? t / kAttack : 1.0;
            double sample = 0.0;
            for (const Partial& p : kPartials)
                sample += p.level * std::exp(-p.decay * t) * std::sin(2 * kPi * note.hertz * p.ratio * t);
            mix[i] += note.level * attack * sample;
        }
    }
    // A short fade at the end, so the file stops without a click.
    const int fade = kRate / 100;
    for (int i = 0; i < fade; ++i) mix[count - 1 - i] *= static_cast<double>(i) / fade;
    double peak = 0.0;
    for (double s : mix) peak = std::max(peak, std::fabs(s));
    const double gain = peak > 0 ? 0.8 / peak : 0.0;

    std::ofstream out(argv[1], std::ios::binary);
    if (!out) {
        std::fprintf(stderr, "senzo_chimegen: cannot write %s\n", argv[1]);
        return 1;
    }
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(count) * 2;
    out.write("RIFF", 4);
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kRate);
    put32(out, kRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (double s : mix)
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * gain * 32767))));
    return out ? 0 : 1;
}
