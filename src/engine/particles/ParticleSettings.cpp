/*
 * Builds particle settings, either from presets in code or from a JSON file. A preset names just
 * the fields that differ from the defaults in the struct, so changing a default there changes the
 * presets that leave it out. Loading starts from the same defaults and passes each as the fallback
 * for its member, so a file too needs to name only what differs.
 */
#include "engine/particles/ParticleSettings.h"

#include "engine/io/JsonFile.h"
#include "engine/scene/View.h"

namespace Engine {
namespace {

constexpr Color4 kRed{255, 90, 95, kOpaque};
constexpr Color4 kOrange{255, 159, 28, kOpaque};
constexpr Color4 kYellow{255, 210, 63, kOpaque};
constexpr Color4 kGreen{95, 206, 107, kOpaque};
constexpr Color4 kBlue{61, 139, 253, kOpaque};
constexpr Color4 kPink{255, 143, 199, kOpaque};

/// From `[mean, variance]`.
void readSpread(const JsonFile::Members& members, const char* key, ParticleSettings::Spread& spread) {
    const Vec2 pair = members.pair(key, {spread.mean, spread.variance});
    spread = {pair.x, pair.y};
}

}  // namespace

ParticleSettings ParticleSettings::flower(int count) {
    constexpr float kSecondsToOpen = 0.3F;
    return {.count = count,
            .rate = static_cast<float>(count) / kSecondsToOpen,
            .life = {0.9F, 0.4F},
            .speed = {70, 45},
            .spin = {0, 240},
            .gravity = {0, -40},
            .size = {20, 8},
            .endScale = 0,
            .tints = {kRed, kOrange, kYellow, kGreen, kBlue, kPink}};
}

// At the mean speed the rise ends after 220 / 150, about 1.5 seconds. The mean life of 2.2 seconds
// leaves time to fall back, so speed, gravity and life have to be tuned together.
ParticleSettings ParticleSettings::fireworks() {
    return {.count = 150,
            .life = {2.2F, 0.6F},
            .direction = {0, 24},
            .speed = {220, 50},
            .spin = {0, 240},
            .gravity = {0, -150},
            .size = {16, 5},
            .endScale = 0.1F,
            .startColor = kYellow,
            .endColor = kRed};
}

// The area reaches to either side, so half of a window 800 wide, 400, gives a line of 800. The
// width is read once, here, and does not follow a later resize.
ParticleSettings ParticleSettings::snow() {
    return {.count = 200,
            .area = {View::get().windowSize().width / 2, 0},
            .life = {12, 2},
            .direction = {180, 20},
            .speed = {20, 8},
            .spin = {0, 45},
            .gravity = {0, -2},
            .size = {13, 5},
            .endColor = withAlpha(kWhite, 60)};
}

// Without a life of its own it keeps the default of 1 second, so at the mean speed a particle gets
// about 20 points away. Yellow holds two of the four tints.
ParticleSettings ParticleSettings::sun(int count) {
    return {.count = count,
            .area = {12, 12},
            .speed = {20, 8},
            .size = {34, 14},
            .endScale = 0.6F,
            .endColor = withAlpha(kWhite, 90),
            .tints = {kYellow, kYellow, kOrange, kRed}};
}

std::optional<ParticleSettings> ParticleSettings::load(const std::string& file) {
    const auto document = JsonFile::load(file);
    if (!document) {
        return std::nullopt;
    }
    const JsonFile::Members members(*document);
    ParticleSettings settings;
    settings.image = members.text("image");
    settings.additive = members.flag("additive", settings.additive);
    settings.count = members.integer("count", settings.count);
    settings.rate = members.number("rate", settings.rate);
    settings.duration = members.number("duration", settings.duration);
    settings.area = members.pair("area", settings.area);
    readSpread(members, "life", settings.life);
    readSpread(members, "direction", settings.direction);
    readSpread(members, "speed", settings.speed);
    readSpread(members, "spin", settings.spin);
    settings.gravity = members.pair("gravity", settings.gravity);
    readSpread(members, "size", settings.size);
    settings.endScale = members.number("endScale", settings.endScale);
    settings.startColor = members.color("startColor", settings.startColor);
    // Falls back to the start colour just read, not to the default, so it must be read after it: a
    // file with only a red startColor stays red throughout.
    settings.endColor = members.color("endColor", settings.startColor);
    for (const auto* item : members.list("tints")) {
        // A malformed tint is skipped and the others are kept.
        if (const auto tint = JsonFile::asColor(*item)) {
            settings.tints.push_back(*tint);
        }
    }
    return settings;
}

}  // namespace Engine
