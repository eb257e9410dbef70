#pragma once

#include "core/data/CSJsonDictionary.h"
#include "framework/models/ItemReader.h"
#include "framework/templates/TemplateFactory.h"
#include "support/app/AppTest.h"
#include "support/core/ParsedJson.h"

/// The app on a blank page of exactly 568 x 320 points, with the framework's fixture files.
class FrameworkTest : public AppTest {
public:
    explicit FrameworkTest(Engine::Size screenPixels = {1136, 640}) : AppTest(screenPixels) {
        useFixtureAssets("framework");
        launchOnBlankPage();
    }

    /// The item that a cluster file would give.
    static ZanuApp::Schema::Item item(const std::string& type, const std::string& data = "{}") {
        return ZanuApp::Controls::readItem(parsed(R"({"type": ")" + type + R"(", "data": )" + data + "}"));
    }

    /// Taps, and waits until no second tap can follow.
    void tapOnce(Engine::Vec2 point) {
        tap(point);
        stepSeconds(0.3F);
    }
};
