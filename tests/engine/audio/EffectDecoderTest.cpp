#include <array>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include <FLAC/stream_encoder.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include "engine/audio/decoding/EffectDecoder.h"
#include "support/engine/Folders.h"

namespace Engine {
namespace {

constexpr int kRate = 44100;
constexpr double kMinute = 60;

std::string bytesOf(const unsigned char* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// That many seconds of mono silence in Ogg Vorbis, as small as an encoder makes it: once the encoder has settled,
/// every packet of silence is the same byte or two, so one of them stands for all the rest.
std::string vorbisSilence(double seconds) {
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

/// That many seconds of stereo silence in FLAC, made of one encoded frame over and over, with a header that claims a
/// single second.
std::string flacSilence(double seconds) {
    constexpr unsigned int kBlockFrames = 4096;
    struct Output {
        std::string header;
        std::string frame;
    } output;
    FLAC__StreamEncoder* encoder = FLAC__stream_encoder_new();
    FLAC__stream_encoder_set_channels(encoder, 2);
    FLAC__stream_encoder_set_bits_per_sample(encoder, 16);
    FLAC__stream_encoder_set_sample_rate(encoder, kRate);
    FLAC__stream_encoder_set_blocksize(encoder, kBlockFrames);
    FLAC__stream_encoder_set_total_samples_estimate(encoder, kRate);
    const auto write = [](const FLAC__StreamEncoder*, const FLAC__byte bytes[], std::size_t size, uint32_t samples,
                          uint32_t, void* into) {
        auto& out = *static_cast<Output*>(into);
        (samples == 0 ? out.header : out.frame) += bytesOf(bytes, size);
        return FLAC__STREAM_ENCODER_WRITE_STATUS_OK;
    };
    FLAC__stream_encoder_init_stream(encoder, write, nullptr, nullptr, nullptr, &output);
    const std::vector<FLAC__int32> zeros(std::size_t{kBlockFrames} * 2);
    FLAC__stream_encoder_process_interleaved(encoder, zeros.data(), kBlockFrames);
    FLAC__stream_encoder_finish(encoder);
    FLAC__stream_encoder_delete(encoder);

    std::string file = output.header;
    for (auto frames = static_cast<std::size_t>(seconds * kRate) / kBlockFrames; frames > 0; --frames) {
        file += output.frame;
    }
    return file;
}

std::string little(std::uint32_t value, int bytes) {
    std::string out;
    for (int index = 0; index < bytes; ++index) {
        out += static_cast<char>(value >> (8 * index) & 0xFFU);
    }
    return out;
}

std::string big(std::uint32_t value, int bytes) {
    std::string out = little(value, bytes);
    return {out.rbegin(), out.rend()};
}

constexpr std::uint32_t kClaimsAll = 0xFFFFFFF0;  // a length that no file of an effect's size can have

/// A WAVE file of 1000 mono frames whose header claims four gigabytes of them.
std::string waveThatClaimsTooMuch() {
    const std::string format =
        little(1, 2) + little(1, 2) + little(kRate, 4) + little(kRate * 2, 4) + little(2, 2) + little(16, 2);
    return "RIFF" + little(kClaimsAll, 4) + "WAVE" + "fmt " + little(16, 4) + format + "data" + little(kClaimsAll, 4) +
           std::string(2000, '\1');
}

/// An AIFF file of 1000 mono frames whose header claims four billion of them.
std::string aiffThatClaimsTooMuch() {
    // 44100 as an 80-bit float: 2^15 times 1.3458...
    const std::string rate = big(0x400E, 2) + big(0xAC440000, 4) + big(0, 4);
    const std::string common = "COMM" + big(18, 4) + big(1, 2) + big(kClaimsAll, 4) + big(16, 2) + rate;
    const std::string sound = "SSND" + big(kClaimsAll, 4) + big(0, 4) + big(0, 4) + std::string(2000, '\1');
    return "FORM" + big(kClaimsAll, 4) + "AIFF" + common + sound;
}

/// Creative Voice blocks of silence, each a few bytes that stand for eight seconds, to the largest size allowed.
std::string vocOfSilence() {
    std::string file =
        std::string("Creative Voice File\x1a", 20) + little(26, 2) + little(0x010A, 2) + little(0x1129, 2);
    constexpr std::uint32_t kMostFrames = 0xFFFF;
    constexpr std::uint32_t k8000Hz = 131;  // a time constant, on a clock of a million ticks a second
    const std::string block = little(3, 1) + little(3, 3) + little(kMostFrames, 2) + little(k8000Hz, 1);
    while (file.size() + block.size() <= EffectDecoder::kLargestFile) {
        file += block;
    }
    return file;
}

long statusKilobytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) {
            return std::stol(line.substr(field.size() + 1));
        }
    }
    return -1;
}

/// How far the process's peak resident memory rises above what it holds now while `work` runs.
long peakGrowthInMegabytes(const std::function<void()>& work) {
    std::ofstream("/proc/self/clear_refs") << "5";  // brings the peak down to what is held now
    const long before = statusKilobytes("VmRSS");
    work();
    return (statusKilobytes("VmHWM") - before) >> 10U;
}

struct Case {
    const char* what;
    std::function<std::string()> make;
    const char* fault;  ///< nullptr for a file that plays
    std::size_t frames = 0;
};

TEST(EffectDecoder, HoldsNoMoreThanTheLongestEffectWhateverTheFileClaims) {
    // Decoding whole, the longest of these would take some gigabytes. A minute of stereo takes 10 MB.
    constexpr long kMostMegabytes = 64;
    constexpr std::size_t kBlocksUnderAMinute = 645;
    const std::vector<Case> cases{
        {"80 minutes of Vorbis", [] { return vorbisSilence(80 * kMinute); }, "too long"},
        {"18 minutes of FLAC", [] { return flacSilence(18 * kMinute); }, "too long"},
        {"FLAC just over a minute", [] { return flacSilence(kMinute + 0.1); }, "too long"},
        {"FLAC just under a minute", [] { return flacSilence(kMinute - 0.05); }, nullptr, kBlocksUnderAMinute * 4096},
        {"days of silence in Creative Voice blocks", vocOfSilence, "too long"},
        {"WAVE that claims more than it holds", waveThatClaimsTooMuch, nullptr, 1000},
        {"AIFF that claims more than it holds", aiffThatClaimsTooMuch, nullptr, 1000},
        {"a module, which plays a score of any length", [] { return "Extended Module: " + std::string(400, '\0'); },
         "damaged"},
        {"a MIDI file", [] { return "MThd" + big(6, 4) + std::string(200, '\0'); }, "damaged"},
    };
    const TemporaryFolder folder;
    const EffectDecoder decoder(kRate, 2);
    for (const Case& hostile : cases) {
        SCOPED_TRACE(hostile.what);
        const std::string path = folder.path() / "note.mp3";  // the name says nothing of what is inside
        std::ofstream(path, std::ios::binary) << hostile.make();

        const char* fault = nullptr;
        Sound sound;
        EXPECT_LT(peakGrowthInMegabytes([&] { sound = decoder.decode(path, fault); }), kMostMegabytes);
        if (hostile.fault != nullptr) {
            EXPECT_TRUE(sound.samples.empty());
            EXPECT_STREQ(fault, hostile.fault);
        } else {
            EXPECT_EQ(sound.frameCount(), hostile.frames);
        }
    }
}

}  // namespace
}  // namespace Engine
