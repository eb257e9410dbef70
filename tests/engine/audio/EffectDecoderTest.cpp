#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioFixtures.h"
#include "engine/audio/decoding/EffectDecoder.h"
#include "engine/io/Files.h"
#include "support/engine/Folders.h"
#include "support/engine/Process.h"

namespace Engine {
namespace {

using namespace AudioFixtures;

constexpr double kMinute = 60;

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

struct WaveFormat {
    std::uint32_t tag;
    std::uint32_t channels;
    std::uint32_t rate;
    std::uint32_t bits;
    std::uint32_t blockBytes;
};

constexpr std::uint32_t kPcm = 1;

/// A WAVE file of `samples`, the extensible kind when `extensible`.
std::string wave(const WaveFormat& format, const std::string& samples, bool extensible = false) {
    constexpr std::uint32_t kExtensible = 0xFFFE;
    std::string body = little(extensible ? kExtensible : format.tag, 2) + little(format.channels, 2) +
                       little(format.rate, 4) + little(format.rate * format.blockBytes, 4) +
                       little(format.blockBytes, 2) + little(format.bits, 2);
    if (extensible) {
        // The subformat's id starts with the old tag; the rest of it is the same for every one of them
        body += little(22, 2) + little(format.bits, 2) + little(0, 4) + little(format.tag, 2) +
                std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    const std::string chunks = "fmt " + little(body.size(), 4) + body + "data" + little(samples.size(), 4) + samples;
    return "RIFF" + little(chunks.size() + 4, 4) + "WAVE" + chunks;
}

std::string pcm16(std::size_t frames, std::uint32_t rate) {
    constexpr std::uint32_t kQuarter = 0x2000;
    std::string samples;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        samples += little(kQuarter, 2);
    }
    return wave({kPcm, 1, rate, 16, 2}, samples);
}

/// Decodes `file` as an effect of the given name, for a device of 44100 Hz in stereo.
Sound decoded(const TemporaryFolder& folder, const std::string& file, const char*& fault) {
    const std::string path = folder.path() / "note.mp3";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << file;
    return EffectDecoder(kRate, 2).decode(path, fault);
}

TEST(EffectDecoder, AnEffectAtAnyRateKeepsEveryFrame) {
    const TemporaryFolder folder;
    for (const std::uint32_t rate : {8000U, 22050U, 32000U, 48000U, 96000U}) {
        for (const std::size_t frames : {std::size_t{1}, std::size_t{400}, std::size_t{600}, std::size_t{rate}}) {
            SCOPED_TRACE(std::to_string(frames) + " frames at " + std::to_string(rate));
            const char* fault = nullptr;
            const Sound sound = decoded(folder, pcm16(frames, rate), fault);
            EXPECT_EQ(sound.channels, 1);
            EXPECT_NEAR(static_cast<double>(sound.frameCount()), static_cast<double>(frames) * kRate / rate, 1);
            constexpr std::size_t kFilterFrames = 16;  // over which the converter's filter lets an edge fall
            if (sound.frameCount() > kFilterFrames) {
                EXPECT_GT(sound.samples[sound.frameCount() - kFilterFrames], 0x1000) << "the tail is silent";
            }
        }
    }
}

TEST(EffectDecoder, ReadsEachWaveEncodingFromItsOwnBytesAlone) {
    struct Encoding {
        const char* what;
        WaveFormat format;
        std::string sample;  ///< of the file, the same in each channel
        std::int16_t heard;  ///< as 16 bits; for a damaged file, 0
        bool extensible = false;
    };
    const std::vector<Encoding> encodings{
        {"8-bit", {kPcm, 1, kRate, 8, 1}, "\xC0", 0x4000},
        {"16-bit", {kPcm, 2, kRate, 16, 4}, little(0x4000, 2), 0x4000},
        {"24-bit", {kPcm, 2, kRate, 24, 6}, little(0x400000, 3), 0x4000},
        {"24-bit, extensible", {kPcm, 2, kRate, 24, 6}, little(0x400000, 3), 0x4000, true},
        {"32-bit", {kPcm, 1, kRate, 32, 4}, little(0x40000000, 4), 0x4000},
        {"32-bit float", {3, 1, kRate, 32, 4}, little(0x3F000000, 4), 0x4000},
        {"A-law", {6, 1, kRate, 8, 1}, "\xAA", 32256},
        {"mu-law", {7, 1, kRate, 8, 1}, "\x80", 32124},
        {"blocks of one channel of many", {kPcm, 255, kRate, 24, 3}, std::string(3, '\0'), 0},
        {"blocks of a byte too many", {kPcm, 1, kRate, 16, 3}, std::string(2, '\0'), 0},
        {"12-bit", {kPcm, 1, kRate, 12, 2}, std::string(2, '\0'), 0},
        {"IMA ADPCM of blocks smaller than their header", {0x11, 2, kRate, 4, 4}, std::string(4, '\0'), 0},
        {"Microsoft ADPCM of three channels", {2, 3, kRate, 4, 21}, std::string(7, '\0'), 0},
        {"Microsoft ADPCM naming a predictor that it lacks", {2, 1, kRate, 4, 7}, std::string(7, '\7'), 0},
    };
    const TemporaryFolder folder;
    for (const Encoding& encoding : encodings) {
        SCOPED_TRACE(encoding.what);
        constexpr int kFrames = 300;
        std::string samples;
        for (std::uint32_t sample = 0; sample < kFrames * encoding.format.channels; ++sample) {
            samples += encoding.sample;
        }
        const char* fault = nullptr;
        const Sound sound = decoded(folder, wave(encoding.format, samples, encoding.extensible), fault);
        if (encoding.heard == 0) {
            EXPECT_TRUE(sound.samples.empty());
            EXPECT_STREQ(fault, "damaged");
            continue;
        }
        ASSERT_EQ(sound.frameCount(), kFrames);
        // Off by one at most, since the converter scales by 32767 on its way back from floats
        EXPECT_TRUE(std::ranges::all_of(sound.samples, [&](std::int16_t got) {
            return std::abs(got - encoding.heard) <= 1;
        })) << sound.samples[0];
    }
}

TEST(EffectDecoder, ReadsTheAdpcmCodesOfWaveAsACommonDecoderDoes) {
    const TemporaryFolder folder;
    const std::string wave = folder.path() / "note.mp3";
    const std::string heard = folder.path() / "heard.raw";
    for (const char* code : {"ms-adpcm", "ima-adpcm"}) {
        for (const char* channels : {"1", "2"}) {
            SCOPED_TRACE(std::string(code) + " in " + channels);
            // A tone of its own in each channel, whose last block the count of frames cuts short
            ASSERT_EQ(Process({"sox", "-n", "-r", "44100", "-c", channels, "-e", code, "-t", "wav", wave, "synth",
                               "1.0137", "sine", "440", "sine", "660", "vol", "0.25"})
                          .waitForExit(),
                      0);
            ASSERT_EQ(Process({"sox", "-t", "wav", wave, "-t", "s16", heard}).waitForExit(), 0);
            const std::string reference = Files::read(heard).value_or("");
            const char* fault = nullptr;
            // For a device of the file's rate and channels, which needs no conversion
            const Sound sound = EffectDecoder(kRate, std::stoi(channels)).decode(wave, fault);
            ASSERT_EQ(sound.channels, std::stoi(channels));
            // That decoder gives the whole of the last block, where the count of frames ends the sound
            EXPECT_EQ(sound.frameCount(), 44705U);
            ASSERT_LT(sound.samples.size() * 2, reference.size());
            EXPECT_EQ(std::memcmp(sound.samples.data(), reference.data(), sound.samples.size() * 2), 0);
        }
    }
}

/// Creative Voice blocks of sound, each of `frames` frames and with a rate of its own, and each followed by as many
/// frames of silence when `gaps`.
std::string vocOfRates(const std::vector<std::uint32_t>& constants, std::size_t frames, bool gaps = false) {
    std::string file =
        std::string("Creative Voice File\x1a", 20) + little(26, 2) + little(0x010A, 2) + little(0x1129, 2);
    for (const std::uint32_t constant : constants) {
        file += little(1, 1) + little(frames + 2, 3) + little(constant, 1) + little(0, 1) + std::string(frames, '\xC0');
        if (gaps) {
            file += little(3, 1) + little(3, 3) + little(frames - 1, 2) + little(constant, 1);
        }
    }
    return file;
}

TEST(EffectDecoder, RefusesAFileWhoseFormatKeepsChanging) {
    // Time constants of 8000 Hz and 10000 Hz, on a clock of a million ticks a second
    constexpr std::uint32_t k8000Hz = 131;
    constexpr std::uint32_t k10000Hz = 156;
    const TemporaryFolder folder;
    const char* fault = nullptr;
    const Sound few = decoded(folder, vocOfRates({k8000Hz, k10000Hz, k8000Hz, k10000Hz}, 8000), fault);
    EXPECT_NEAR(static_cast<double>(few.frameCount()), 2 * kRate + 2 * 0.8 * kRate, 4);
    // A recording with many pauses keeps to its one rate
    constexpr std::size_t kTenthOfASecond = 800;
    const Sound paused = decoded(folder, vocOfRates(std::vector(100, k8000Hz), kTenthOfASecond, true), fault);
    EXPECT_NEAR(static_cast<double>(paused.frameCount()), 20 * kRate, 4);

    constexpr std::size_t kBlockBytes = 7;
    std::vector<std::uint32_t> everyBlock(EffectDecoder::kLargestFile / kBlockBytes - 4);
    for (std::size_t block = 0; block < everyBlock.size(); ++block) {
        everyBlock[block] = block % 2 == 0 ? k8000Hz : k10000Hz;
    }
    EXPECT_TRUE(decoded(folder, vocOfRates(everyBlock, 1), fault).samples.empty());
    EXPECT_STREQ(fault, "damaged");
}

struct Case {
    const char* what;
    std::function<std::string()> make;
    const char* fault;  ///< nullptr for a file that plays
    std::size_t frames = 0;
};

TEST(EffectDecoder, HoldsNoMoreThanTheLongestEffectWhateverTheFileClaims) {
    // Decoding whole, the longest of these would take some gigabytes. A minute of stereo takes 10 MB, and is held
    // little more than once.
    constexpr long kMostMegabytes = 16;
    constexpr std::size_t kBlocksUnderAMinute = 645;
    const std::vector<Case> cases{
        {"80 minutes of Vorbis", [] { return vorbisSilence(80 * kMinute); }, "too long"},
        {"18 minutes of FLAC", [] { return flacSilence(18 * kMinute); }, "too long"},
        {"FLAC just over a minute", [] { return flacSilence(kMinute + 0.1); }, "too long"},
        {"FLAC just under a minute", [] { return flacSilence(kMinute - 0.05); }, nullptr, kBlocksUnderAMinute * 4096},
        {"FLAC of two channels apart, just under a minute",
         [] { return flacConstant(kMinute - 0.05, 2, kRate, 0x100); }, nullptr, kBlocksUnderAMinute * 4096},
        {"FLAC of a minute in eight channels at the highest rate",
         [] { return flacConstant(kMinute, 8, 384000, 0x100); }, "too large to convert"},
        {"days of silence in Creative Voice blocks", vocOfSilence, "too long"},
        {"WAVE that claims more than it holds", waveThatClaimsTooMuch, nullptr, 1000},
        {"AIFF that claims more than it holds", aiffThatClaimsTooMuch, nullptr, 1000},
        {"24-bit WAVE at the lowest rate in eight channels",
         [] {
             return wave({kPcm, 8, 1000, 24, 24}, std::string(EffectDecoder::kLargestFile - 100, '\x7F'));
         },
         nullptr, (10918 * kRate + 999) / 1000},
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
