#pragma once
// Sound files for the tests, made in a moment however long they last, and a measure of the memory they take.

#include <array>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <FLAC/stream_encoder.h>
#include <vorbis/vorbisenc.h>

#ifdef __SANITIZE_ADDRESS__
// The address sanitizer holds what is freed for a while to catch late uses, and so keeps it resident
extern "C" void __sanitizer_purge_allocator();  // NOLINT(bugprone-reserved-identifier): the sanitizer's own name
#endif

namespace Engine::AudioFixtures {

constexpr int kRate = 44100;

inline std::string bytesOf(const unsigned char* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// That many seconds of mono silence in Ogg Vorbis, as small as an encoder makes it: once the encoder has settled,
/// every packet of silence is the same byte or two, so one of them stands for all the rest.
inline std::string vorbisSilence(double seconds) {
    constexpr float kLowestQuality = -0.1F;  // which has the longest blocks
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, kRate, kLowestQuality);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string file;
    ogg_page page;
    const auto pagesOut = [&](int (*out)(ogg_stream_state*, ogg_page*)) {
        while (out(&stream, &page) != 0) {
            file += bytesOf(page.header, page.header_len) + bytesOf(page.body, page.body_len);
        }
    };
    std::array<ogg_packet, 3> headers{};
    vorbis_analysis_headerout(&dsp, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) {
        ogg_stream_packetin(&stream, &header);
    }
    pagesOut(ogg_stream_flush);

    constexpr int kSettlingRounds = 3;
    constexpr int kRoundFrames = 4096;
    std::string silent;
    long framesPerPacket = 0;
    for (int round = 0; silent.empty(); ++round) {
        std::fill_n(vorbis_analysis_buffer(&dsp, kRoundFrames)[0], kRoundFrames, 0.0F);
        vorbis_analysis_wrote(&dsp, kRoundFrames);
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                if (round >= kSettlingRounds) {
                    silent = bytesOf(packet.packet, static_cast<std::size_t>(packet.bytes));
                    framesPerPacket = vorbis_packet_blocksize(&info, &packet) / 2;
                }
            }
        }
    }
    const auto packets = static_cast<ogg_int64_t>(seconds * kRate) / framesPerPacket;
    for (ogg_int64_t index = 0; index < packets; ++index) {
        ogg_packet packet{reinterpret_cast<unsigned char*>(silent.data()),
                          static_cast<long>(silent.size()),
                          0,
                          index + 1 == packets ? 1 : 0,
                          (index + 1) * framesPerPacket,
                          index + 3};
        ogg_stream_packetin(&stream, &packet);
        pagesOut(ogg_stream_pageout);
    }
    pagesOut(ogg_stream_flush);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return file;
}

/// That many seconds in FLAC of `channels` at `rate`, the first silent and the others at `level`, made of one encoded
/// frame over and over, with a header that claims a single second.
inline std::string flacConstant(double seconds, unsigned int channels, unsigned int rate, FLAC__int32 level) {
    constexpr unsigned int kBlockFrames = 4096;
    struct Output {
        std::string header;
        std::string frame;
    } output;
    FLAC__StreamEncoder* encoder = FLAC__stream_encoder_new();
    FLAC__stream_encoder_set_channels(encoder, channels);
    FLAC__stream_encoder_set_streamable_subset(encoder, false);
    FLAC__stream_encoder_set_bits_per_sample(encoder, 16);
    FLAC__stream_encoder_set_sample_rate(encoder, rate);
    FLAC__stream_encoder_set_blocksize(encoder, kBlockFrames);
    FLAC__stream_encoder_set_total_samples_estimate(encoder, rate);
    const auto write = [](const FLAC__StreamEncoder*, const FLAC__byte bytes[], std::size_t size, uint32_t samples,
                          uint32_t, void* into) {
        auto& out = *static_cast<Output*>(into);
        (samples == 0 ? out.header : out.frame) += bytesOf(bytes, size);
        return FLAC__STREAM_ENCODER_WRITE_STATUS_OK;
    };
    FLAC__stream_encoder_init_stream(encoder, write, nullptr, nullptr, nullptr, &output);
    std::vector<FLAC__int32> samples(std::size_t{kBlockFrames} * channels, level);
    for (std::size_t frame = 0; frame < kBlockFrames; ++frame) {
        samples[frame * channels] = 0;
    }
    FLAC__stream_encoder_process_interleaved(encoder, samples.data(), kBlockFrames);
    FLAC__stream_encoder_finish(encoder);
    FLAC__stream_encoder_delete(encoder);

    std::string file = output.header;
    for (auto frames = static_cast<std::size_t>(seconds * rate) / kBlockFrames; frames > 0; --frames) {
        file += output.frame;
    }
    return file;
}

/// That many seconds of stereo silence in FLAC, made of one encoded frame over and over, with a header that claims a
/// single second.
inline std::string flacSilence(double seconds) {
    return flacConstant(seconds, 2, kRate, 0);
}

inline std::string little(std::uint32_t value, int bytes) {
    std::string out;
    for (int index = 0; index < bytes; ++index) {
        out += static_cast<char>(value >> (8 * index) & 0xFFU);
    }
    return out;
}

inline std::string big(std::uint32_t value, int bytes) {
    std::string out = little(value, bytes);
    return {out.rbegin(), out.rend()};
}

inline long statusKilobytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) {
            return std::stol(line.substr(field.size() + 1));
        }
    }
    return -1;
}

/// Lets the memory that is freed go at once, as it does without the address sanitizer.
inline void forgetFreedMemory() {
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_purge_allocator();
#endif
}

/// How far the process's peak resident memory rises above what it holds now while `work` runs.
inline long peakGrowthInMegabytes(const std::function<void()>& work) {
    std::ofstream("/proc/self/clear_refs") << "5";  // brings the peak down to what is held now
    const long before = statusKilobytes("VmRSS");
    work();
    return (statusKilobytes("VmHWM") - before) >> 10U;
}

}  // namespace Engine::AudioFixtures
