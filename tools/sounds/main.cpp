/*
 * Command-line entry point that reads an ensemble and a source, mixes the sound down and writes it
 * as Ogg Vorbis. The output is opened only once encoding has succeeded, so a bad source leaves an
 * existing file alone. The exit status is 0 on success, 1 on failure and 2 on wrong usage.
 */
#include <fstream>
#include <iostream>
#include <iterator>

#include "Mixdown.h"
#include "Reader.h"
#include "Vorbis.h"

namespace {

sounds::Source load(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    return {path, {std::istreambuf_iterator<char>(file), {}}};
}

void save(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    // The flush pushes the buffered bytes out before the stream is tested, so that a failed write
    // shows here and not unnoticed in the destructor.
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: velmor-sounds ENSEMBLE SOURCE OUTPUT.ogg\n";
        return 2;
    }
    try {
        const sounds::Sound sound = sounds::readSound(load(argv[1]), load(argv[2]));
        save(argv[3], sounds::encodeVorbis(sounds::mixDown(sound)));
        return 0;
    } catch (const sounds::SourceError& error) {
        std::cerr << error.what() << '\n';
    } catch (const std::exception& error) {
        std::cerr << argv[2] << ": " << error.what() << '\n';
    }
    return 1;
}
