#pragma once

#include <string>

#include "engine/text/Label.h"

/// Where every text node is made. Labels start white, and are null when their font file cannot be loaded.
namespace ZanuApp::Controls::VxLabel {

/// Whether the name is that of a font file, and not of a system font.
bool providedFontIsACustomFont(const std::string& font);

/// Dimensions wrap the text; without them the label is as large as its text.
Engine::Label* createLabel(const std::string& text, const std::string& font, float fontSize,
                           Engine::Size dimensions = {},
                           Engine::HorizontalAlignment horizontal = Engine::HorizontalAlignment::Left,
                           Engine::VerticalAlignment vertical = Engine::VerticalAlignment::Top);

// By font role

Engine::Label* createTitleLabel(const std::string& text, float fontSize);
Engine::Label* createTextLabel(const std::string& text, float fontSize);
Engine::Label* createBoldTextLabel(const std::string& text, float fontSize);
Engine::Label* createScriptTextLabel(const std::string& text, float fontSize);
Engine::Label* createScriptBoldTextLabel(const std::string& text, float fontSize);
Engine::Label* createQuizTitleLabel(const std::string& text, float fontSize);
Engine::Label* createQuizTextLabel(const std::string& text, float fontSize);
Engine::Label* createQuizTextBoldLabel(const std::string& text, float fontSize);

// Centred in a box

Engine::Label* createTextLabelWithDimensions(const std::string& text, float fontSize, Engine::Size dimensions);
Engine::Label* createBoldTextLabelWithDimensions(const std::string& text, float fontSize, Engine::Size dimensions);

}  // namespace ZanuApp::Controls::VxLabel
