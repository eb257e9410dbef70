#pragma once

#include <filesystem>
#include <vector>

/// What the mixer has put out through SDL's "disk" driver: its left channel, from -1 to 1.
struct Recording {
    static constexpr int kSampleRate = 44100;

    std::vector<float> samples;

    /// A file that is not there yet is an empty recording.
    static Recording read(const std::filesystem::path& file);

    float seconds() const { return static_cast<float>(samples.size()) / kSampleRate; }
    float peak() const;
    /// What has come since `earlier` was read.
    Recording since(const Recording& earlier) const;
    /// Without the silence at its start and end.
    Recording trimmed() const;
    /// The amplitude of the tone of that pitch, over the whole recording.
    float strengthAt(float hertz) const;
};
