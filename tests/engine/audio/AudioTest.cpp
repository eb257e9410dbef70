/*
 * Plays generated tones through the effect mixer and through the whole audio engine, then judges
 * the sound by its peak, its length, its strength at a pitch and its largest step between samples.
 * The Mixing tests pull buffers from an EffectMixer by hand and need no device. The Audio tests
 * make their files with sox and lame, let the engine play into a recording, and read the log for
 * what it refused.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioFixtures.h"
#include "engine/audio/EffectMixer.h"
#include "engine/audio/SoundBank.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Folders.h"
#include "support/engine/Process.h"
#include "support/engine/Recording.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kPitch = 441;  // a wave of just 100 samples
// The wave's advance in radians for each frame: 2 pi / 100, or about 0.063. Near its zero crossing
// a tone of amplitude 0.5 therefore moves by about 0.031 a sample.
constexpr float kWaveStep = 2 * std::numbers::pi_v<float> * kPitch / Recording::kSampleRate;

Sound tone(float amplitude, std::size_t frames) {
    Sound sound;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        // The cast cuts towards zero, so an amplitude of 0.5 peaks at 16383, just under half of
        // the 32768 that the tests divide by.
        sound.samples.push_back(static_cast<std::int16_t>(32767 * amplitude * std::sin(kWaveStep * frame)));
    }
    return sound;
}

/// A click or a gap shows as a step between samples that is larger than the wave's own.
float largestStep(const Recording& recording) {
    float largest = 0;
    for (std::size_t at = 1; at < recording.samples.size(); ++at) {
        largest = std::max(largest, std::abs(recording.samples[at] - recording.samples[at - 1]));
    }
    return largest;
}

class Mixing : public testing::Test {
protected:
    /// Mixes that many more buffers, and answers them alone.
    Recording mix(int buffers) {
        // The output of earlier calls stays in `output`, so a test can also look for clicks across
        // the joins between buffers.
        const Recording before = output;
        for (int count = 0; count < buffers; ++count) {
            // 512 frames of two channels, zeroed afresh for each buffer. Only the left channel is
            // kept below, which leaves one sample a frame to compare with the note.
            std::vector<std::int16_t> stream(1024);
            mixer.mixInto(stream);
            for (std::size_t at = 0; at < stream.size(); at += 2) {
                output.samples.push_back(stream[at] / 32768.0F);
            }
        }
        return output.since(before);
    }

    // 1000 frames are ten whole waves, so a loop joins end to start without a step of its own.
    const std::shared_ptr<const Sound> note = std::make_shared<const Sound>(tone(0.5F, 1000));
    EffectMixer mixer;
    Recording output;
};

TEST_F(Mixing, ALoneEffectComesOutUnchangedInTheNextBuffer) {
    mixer.play(1, note, false);
    // 1536 frames, which must cover the note's 1000 and the limiter's delay of kBlockFrames for
    // the reads below to stay in range.
    mix(3);
    for (std::size_t at = 0; at < note->samples.size(); ++at) {
        // Exact equality holds because a 16-bit value divided by 32768 fits a float without
        // rounding.
        ASSERT_EQ(output.samples[at + Limiter::kBlockFrames], note->samples[at] / 32768.0F);
    }
    EXPECT_FALSE(mixer.isPlaying(1));
}

TEST_F(Mixing, AFullChordKeepsItsWaveAndTheLevelComesBack) {
    for (unsigned int id = 1; id <= EffectMixer::kMostVoices; ++id) {
        mixer.play(id, note, true);
    }
    // The voices start together and so add up in phase, which is the loudest that they can be.
    const Recording chord = mix(20);
    EXPECT_NEAR(chord.peak(), Limiter::kCeiling, 0.001F);
    EXPECT_LT(chord.strengthAt(3 * kPitch), 0.01F);  // clipping would give a third of the tone

    mixer.stopAll();
    // About 1.7 seconds of silence, for the limiter to let its gain rise again. The next note must
    // then come out at its full 0.5.
    mix(150);
    mixer.play(99, note, false);
    EXPECT_NEAR(mix(2).peak(), 0.5F, 0.001F);
}

TEST_F(Mixing, TheOldestGivesWay) {
    // Nothing is mixed in this test, so it is play() itself that has to drop voices 1 and 2.
    for (unsigned int id = 1; id <= EffectMixer::kMostVoices + 2; ++id) {
        mixer.play(id, note, false);
    }
    EXPECT_FALSE(mixer.isPlaying(1) || mixer.isPlaying(2));
    EXPECT_TRUE(mixer.isPlaying(3) && mixer.isPlaying(EffectMixer::kMostVoices + 2));
}

TEST_F(Mixing, TheOldestGivesWayWhenTheSoundsTogetherTakeTooMuch) {
    // Each takes a little more than half the room, so one sound fits however many voices play it, and two do not
    const auto large = [] {
        // Samples take two bytes, so a quarter of the byte limit in samples is half of it in
        // bytes, and the extra sample tips two sounds over the limit.
        return std::make_shared<const Sound>(Sound{std::vector<std::int16_t>(EffectMixer::kMostPlayingBytes / 4 + 1)});
    };
    const std::shared_ptr<const Sound> first = large();
    for (unsigned int id = 1; id <= 3; ++id) {
        mixer.play(id, first, false);
    }
    EXPECT_TRUE(mixer.isPlaying(1) && mixer.isPlaying(3));
    // The three voices share one sound, so dropping one or two of them frees no room: all three
    // must go.
    mixer.play(4, large(), false);
    EXPECT_FALSE(mixer.isPlaying(1) || mixer.isPlaying(2) || mixer.isPlaying(3));
    EXPECT_TRUE(mixer.isPlaying(4));
}

TEST_F(Mixing, LoopingPausingAndStoppingNeverClick) {
    mixer.play(1, note, true);
    mix(5);
    mixer.setVolumeAndPause(1, true);
    // This buffer may still carry the end of the fade and what the limiter holds back. After it,
    // silence must be exact.
    mix(1);
    EXPECT_EQ(mix(5).peak(), 0);
    mixer.setVolumeAndPause(1, false);
    EXPECT_NEAR(mix(5).peak(), 0.5F, 0.001F);
    mixer.stop(1);
    mix(1);
    EXPECT_EQ(mix(1).peak(), 0);
    // Takes in all buffers mixed so far, fades and loop joins included. The bound is about 0.035,
    // while a hard cut near a crest would step by almost 0.5.
    EXPECT_LT(largestStep(output), 0.5F * kWaveStep * 1.1F);
}

/// The whole audio engine, playing into a file.
class Audio : public EngineTest {
protected:
    Audio() {
        recordSound();
        const std::string wave = assetPathToWrite("tone.wav");
        // 8800 samples are 88 whole waves, or 0.2 seconds. The wait matters, since lame reads this
        // file next.
        Process({"sox", "-r44100", "-n", "-b16", wave, "synth", "8800s", "sine", "441", "vol", "0.5"}).waitForExit();
        Process({"lame", "-b128", wave, assetPathToWrite("tone.mp3")}).waitForExit();
    }

    AudioEngine& audio = AudioEngine::get();
};

TEST_F(Audio, AnEffectIsDecodedOnceAndSoundsAtItsPitchAndVolume) {
    audio.preloadEffect("tone.mp3");
    audio.preloadEffect("last.mp3");
    // The line about last.mp3 is the signal that the tone, asked for before it, has been dealt
    // with.
    ASSERT_TRUE(waitUntil([this] { return timesLogged("last.mp3") == 1; }));
    // From here a second decoding would fail, so the sound heard below can only come from the
    // first.
    writeAsset("tone.mp3", "no longer a sound");

    audio.setEffectsVolume(0.5F);
    EXPECT_GT(audio.playEffect("tone.mp3"), 1000U);
    // The effect's id is above 1000, so stopping 1000 must leave it playing.
    audio.stopEffect(1000);
    const Recording heard = listen(0.4F).trimmed();
    EXPECT_NEAR(heard.seconds(), 0.2F, 0.005F);
    // The file's amplitude of 0.5 times the volume of 0.5.
    EXPECT_NEAR(heard.strengthAt(kPitch), 0.25F, 0.02F);
}

TEST_F(Audio, EffectsPastTheirBudgetAreLetGoWhilePlayingAndDecodedAgainWhenPlayed) {
    // Five times the budget, were they all kept; a minute of stereo, being decoded, is 10.6 MB
    constexpr int kLongEffects = 24;
    // The budget in megabytes, with room on top for two decoded minutes of 10.6 MB each, rounded
    // up.
    constexpr long kMostMegabytes = (SoundBank::kBudgetBytes >> 20U) + 2 * 11;
    const std::string minute = AudioFixtures::flacSilence(59);
    for (int index = 0; index < kLongEffects; ++index) {
        writeAsset("long" + std::to_string(index) + ".flac", minute);
    }
    audio.playEffect("tone.mp3", true);
    listen(0.1F);
    EXPECT_LT(AudioFixtures::peakGrowthInMegabytes([this] {
                  for (int index = 0; index < kLongEffects; ++index) {
                      audio.stopEffect(audio.playEffect("long" + std::to_string(index) + ".flac"));
                      AudioFixtures::forgetFreedMemory();
                  }
              }),
              kMostMegabytes);
    const Recording before = recorded();
    EXPECT_GT(listen(0.2F).since(before).strengthAt(kPitch), 0.4F);  // though the bank let go of it first

    EXPECT_TRUE(audio.isEffectPlaying(audio.playEffect("long0.flac")));
    EXPECT_TRUE(logLines().empty());
}

TEST_F(Audio, TheBankLetsGoOfTheEffectsPlayedLeastRecently) {
    // Some 5 MB each once decoded, as silence is mono: the budget holds five or six of them
    const std::string minute = AudioFixtures::flacSilence(59);
    const std::string names = "abcdefg";
    for (const char name : names) {
        writeAsset(std::string(1, name) + ".flac", minute);
    }
    audio.stopEffect(audio.playEffect("tone.mp3"));  // opens the device, whose format a bank decodes to
    SoundBank bank;
    const auto load = [&](char name) { return bank.load(std::string(1, name) + ".flac"); };
    std::map<char, std::shared_ptr<const Sound>> first;
    for (const char name : std::string("abcde")) {
        // Keeping the pointers keeps the sounds alive, so a new decoding can't reuse an old
        // address and pass for the same sound.
        first[name] = load(name);
        ASSERT_NE(first[name], nullptr);
    }
    EXPECT_EQ(load('a'), first['a']);  // played again, so now the latest
    load('f');
    // Seven sounds have now been loaded. Whether five or six fit, b is gone, as the oldest once a
    // was played again.
    load('g');
    EXPECT_EQ(load('a'), first['a']);
    EXPECT_NE(load('b'), first['b']);
}

TEST_F(Audio, MusicLoopsWithoutAGapUntilItIsStopped) {
    audio.playMusic("tone.mp3");
    const Recording heard = listen(1).trimmed();
    // Longer than three rounds of the 0.2 second file, so it must have looped.
    EXPECT_GT(heard.seconds(), 0.6F);
    EXPECT_NEAR(heard.strengthAt(kPitch), 0.5F, 0.04F);  // any gap would put later rounds out of phase
    EXPECT_LT(largestStep(heard), 0.5F * kWaveStep * 2);

    audio.stopMusic();
    // Lets sound that was already on its way run out. Only what follows it has to be silent.
    const Recording stopped = listen(0.1F);
    EXPECT_EQ(listen(0.1F).since(stopped).peak(), 0);
}

TEST_F(Audio, WhatIsSwitchedOffIsNeverHeardEvenLater) {
    audio.playMusic("tone.mp3");
    audio.pauseMusic();
    audio.pauseAllEffects();
    // Played while effects are paused, this one is dropped rather than kept: resuming them below
    // must not bring it back.
    audio.playEffect("tone.mp3");
    listen(0.1F);
    audio.playMusic("tone.wav");
    listen(0.1F);

    audio.setMusicVolume(0);
    audio.resumeMusic();
    audio.resumeAllEffects();
    const Recording quiet = listen(0.1F);
    EXPECT_EQ(quiet.peak(), 0);

    audio.setMusicVolume(0.3F);
    // 0.5 times 0.3. The music chosen during the pause was running all along, merely at volume 0.
    EXPECT_NEAR(listen(0.2F).peak(), 0.15F, 0.01F);
}

TEST_F(Audio, AMissingOrDamagedFileGivesSilenceAndOneLine) {
    writeAsset("damaged.mp3", "not a sound");
    writeSparseFile(assetPathToWrite("huge.mp3"));
    // A quarter of a megabyte, but a minute long
    Process({"sox", "-r4000", "-n", "-b8", "-c1", assetPathToWrite("long.wav"), "synth", "61", "sine", "441"})
        .waitForExit();
    for (const char* name : {"missing.mp3", "damaged.mp3", "huge.mp3"}) {
        audio.playEffect(name);
        // Each name is played twice as an effect, yet the log below has a single Sound line for
        // it.
        EXPECT_FALSE(audio.isEffectPlaying(audio.playEffect(name)));
        audio.playMusic(name);
        EXPECT_EQ(listen(0.05F).peak(), 0);
    }
    // 61 seconds at 4000 bytes a second make a small file, so its length alone rules it out.
    EXPECT_FALSE(audio.isEffectPlaying(audio.playEffect("long.wav")));
    EXPECT_THAT(logLines(), ElementsAre("Sound is missing: missing.mp3", "Music is missing: missing.mp3",
                                        "Sound is damaged: damaged.mp3", "Music is damaged: damaged.mp3",
                                        "Sound is too large: huge.mp3", "Music is too large: huge.mp3",
                                        "Sound is too long: long.wav"));
}

TEST_F(Audio, WithoutADeviceAllGoesOnSilently) {
    // Has to precede the first call that opens a device. The 1 replaces a value already set.
    setenv("SDL_AUDIODRIVER", "none", 1);
    audio.preloadEffect("tone.mp3");
    audio.playMusic("tone.mp3");
    audio.stopEffect(audio.playEffect("tone.mp3"));
    stepFrames();
    EXPECT_THAT(logLines(), ElementsAre(HasSubstr("No sound device")));
}

}  // namespace
}  // namespace Engine
