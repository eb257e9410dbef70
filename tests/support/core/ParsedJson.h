#pragma once

#include <string>

#include <gtest/gtest.h>

#include "core/data/CSJsonDictionary.h"

/// Fails the test unless the text is JSON.
inline ZanuApp::Services::CSJsonDictionary parsed(const std::string& text) {
    ZanuApp::Services::CSJsonDictionary json;
    EXPECT_TRUE(json.initWithDescription(text)) << text;
    return json;
}
