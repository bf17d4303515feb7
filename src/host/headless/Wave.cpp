/*
 * Builds a mono 16-bit PCM file from the inside out, because each chunk header states the byte
 * length of contents that must already be complete, so the whole file is in memory before any of
 * it is written.
 */
#include "host/headless/Wave.h"

#include <fstream>

#include "runtime/audio/Mixer.h"

namespace host {
namespace {

constexpr int kSampleBytes = 2;

std::string littleEndian(std::size_t value, int byteCount) {
    std::string bytes;
    // The shift is by `8 * i` bits, lowest byte first: 44100 (0xAC44) in four bytes gives 44 AC 00
    // 00. A negative sample keeps its two's complement form, so -2 in two bytes gives FE FF.
    for (int i = 0; i < byteCount; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

std::string chunk(const std::string& name, const std::string& contents) {
    // No pad byte is added. RIFF needs one only after an odd length, and the format takes 16 bytes
    // and each sample two.
    return name + littleEndian(contents.size(), 4) + contents;
}

std::string format() {
    constexpr int kPcm = 1;
    constexpr int kChannels = 1;
    constexpr int kRate = rt::Sound::kSampleRate;
    return littleEndian(kPcm, 2) + littleEndian(kChannels, 2) + littleEndian(kRate, 4) +
           littleEndian(kRate * kSampleBytes, 4) + littleEndian(kSampleBytes, 2) +
           littleEndian(8 * kSampleBytes, 2);
}

std::string samples(const rt::Sound& sound) {
    rt::Decoder decoder(sound);
    std::string bytes;
    for (std::span<const float> piece; !(piece = decoder.read(rt::Sound::kSampleRate)).empty();) {
        for (const float sample : piece) bytes += littleEndian(rt::toPcm(sample), kSampleBytes);
    }
    return bytes;
}

}  // namespace

void saveWave(const rt::Sound& sound, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    out << chunk("RIFF", "WAVE" + chunk("fmt ", format()) + chunk("data", samples(sound)));
    // Flushing here brings out a failed open or write, which the stream's destructor would
    // swallow.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace host
