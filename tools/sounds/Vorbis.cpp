/*
 * Turns mono float samples into an Ogg Vorbis file held in a string. encodeVorbis cuts the samples
 * into chunks and hands them to an Encoder, which has already set up the libraries and emitted the
 * headers in its constructor. Each chunk goes through Vorbis analysis into packets, the packets
 * gather in an Ogg stream, and the stream's pages are appended to one string. finish has to be the
 * last call, because it ends the stream and moves the string out.
 */
#include "Vorbis.h"

#include <vorbis/vorbisenc.h>

#include <span>
#include <stdexcept>

namespace sounds {
namespace {

constexpr float quality = 0.2f;
/// In kHz. The chip's filters leave too little above this to be worth its bytes.
constexpr double bandwidth = 12;
// Fixed rather than random, because the serial number is written into the pages and equal samples
// must give equal bytes.
constexpr int streamSerial = 1;
constexpr std::size_t chunkSize = 4096;

/// One of the library's structures, cleared when it goes out of scope. Clearing a structure that
/// is still zeroed is harmless.
template <typename State, auto clear>
struct Scoped : State {
    Scoped() : State{} {}
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;
    ~Scoped() { clear(this); }
};

class Encoder {
public:
    Encoder() {
        vorbis_info_init(&info_);
        double kilohertz = bandwidth;
        // The order matters: the low-pass control takes effect only between setup_vbr and
        // setup_init, and each later structure builds on the earlier ones. The first failure stops
        // the chain, and the throw still clears the members already constructed.
        if (vorbis_encode_setup_vbr(&info_, 1, sampleRate, quality) != 0 ||
            vorbis_encode_ctl(&info_, OV_ECTL_LOWPASS_SET, &kilohertz) != 0 ||
            vorbis_encode_setup_init(&info_) != 0 ||
            vorbis_analysis_init(&analysis_, &info_) != 0 ||
            vorbis_block_init(&analysis_, &block_) != 0 ||
            ogg_stream_init(&stream_, streamSerial) != 0) {
            throw std::runtime_error("cannot start the Vorbis encoder");
        }
        writeHeaders();
    }

    // The chunk must not be empty, since a count of zero tells the library that the input has
    // ended.
    void write(std::span<const float> chunk) {
        const int count = static_cast<int>(chunk.size());
        std::ranges::copy(chunk, vorbis_analysis_buffer(&analysis_, count)[0]);
        encode(count);
    }

    std::string finish() {
        encode(0);
        flushPages();
        return std::move(bytes_);
    }

private:
    void writeHeaders() {
        Scoped<vorbis_comment, vorbis_comment_clear> comment;
        ogg_packet packets[3];
        vorbis_analysis_headerout(&analysis_, &comment, &packets[0], &packets[1], &packets[2]);
        for (ogg_packet& packet : packets) ogg_stream_packetin(&stream_, &packet);
        // Forces the headers out on pages of their own, because the format wants audio data to
        // begin on a fresh page.
        flushPages();
    }

    void encode(int count) {
        vorbis_analysis_wrote(&analysis_, count);
        while (vorbis_analysis_blockout(&analysis_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&analysis_, &packet) == 1;) {
                ogg_stream_packetin(&stream_, &packet);
            }
        }
    }

    void flushPages() {
        // Flushing also emits a page that is not yet full. A page points into the stream's own
        // memory, so its bytes are copied before the next call.
        for (ogg_page page; ogg_stream_flush(&stream_, &page) != 0;) {
            bytes_.append(page.header, page.header + page.header_len);
            bytes_.append(page.body, page.body + page.body_len);
        }
    }

    // Members are destroyed in reverse order, so the block and the analysis state are cleared
    // before the info that the analysis state points to.
    Scoped<vorbis_info, vorbis_info_clear> info_;
    Scoped<vorbis_dsp_state, vorbis_dsp_clear> analysis_;
    Scoped<vorbis_block, vorbis_block_clear> block_;
    Scoped<ogg_stream_state, ogg_stream_clear> stream_;
    std::string bytes_;
};

}  // namespace

std::string encodeVorbis(const Samples& samples) {
    Encoder encoder;
    // 10000 samples go in as 4096, 4096 and 1808. With no samples the loop is skipped, and finish
    // still ends a stream that holds the headers.
    for (std::size_t first = 0; first < samples.size(); first += chunkSize) {
        encoder.write(
            std::span(samples).subspan(first, std::min(chunkSize, samples.size() - first)));
    }
    return encoder.finish();
}

}  // namespace sounds
