/*
 * Reads the mixer's raw 16-bit stereo output and measures it, so that tests can ask what was
 * heard.
 */
#include "support/engine/Recording.h"

#include <algorithm>
#include <complex>
#include <cstdint>
#include <fstream>
#include <numbers>

Recording Recording::read(const std::filesystem::path& file) {
    Recording recording;
    std::ifstream stream(file, std::ios::binary);
    // An incomplete frame at the end, still being written, fails the read and is left out.
    for (std::int16_t frame[2]; stream.read(reinterpret_cast<char*>(frame), sizeof frame);) {
        recording.samples.push_back(frame[0] / 32768.0F);
    }
    return recording;
}

float Recording::peak() const {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

Recording Recording::since(const Recording& earlier) const {
    return {{samples.begin() + std::min(earlier.samples.size(), samples.size()), samples.end()}};
}

Recording Recording::trimmed() const {
    const auto sounds = [](float sample) { return sample != 0; };
    const auto first = std::ranges::find_if(samples, sounds);
    // `base()` is one past the last sound, so 0 5 0 3 0 gives 5 0 3. In pure silence it is the
    // beginning, and `max` makes the range empty.
    return {{first, std::max(first, std::find_if(samples.rbegin(), samples.rend(), sounds).base())}};
}

float Recording::strengthAt(float hertz) const {
    std::complex<double> sum;
    for (std::size_t at = 0; at < samples.size(); ++at) {
        sum += std::polar(1.0, 2 * std::numbers::pi * hertz * at / kSampleRate) * static_cast<double>(samples[at]);
    }
    // A tone of amplitude 0.5 over 44100 samples sums to about 11025, and twice that over the
    // count is 0.5 again. The absolute value makes its phase irrelevant.
    return samples.empty() ? 0 : static_cast<float>(2 * std::abs(sum) / samples.size());
}
