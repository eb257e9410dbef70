/*
 * Makes labels through createLabel, which picks the font-file or the system-font factory by
 * looking at the font's name. The other makers only choose a font role from Fonts, and the last
 * two also centre the text in a box. A change in createLabel therefore reaches them all.
 */
#include "ui/VxLabel.h"

#include "core/resources/Fonts.h"
#include "ui/dom/DomUtils.h"

namespace ZanuApp::Controls::VxLabel {

using Engine::HorizontalAlignment;
using Engine::Label;
using Engine::Size;
using Engine::VerticalAlignment;
namespace DomUtils = Common::DomUtils;
namespace Fonts = Common::Fonts;

// Only the ending counts, and its case matters: "Title.ttf" is taken as a file, while "Title.TTF"
// goes the way of a system font.
bool providedFontIsACustomFont(const std::string& font) {
    return font.ends_with(".ttf");
}

Label* createLabel(const std::string& text, const std::string& font, float fontSize, Size dimensions,
                   HorizontalAlignment horizontal, VerticalAlignment vertical) {
    if (providedFontIsACustomFont(font)) {
        // This returns at once, so a null from a font file that cannot be loaded goes straight to
        // the caller.
        return Label::createWithFontFile(text, font, fontSize, dimensions, horizontal, vertical);
    }
    Label* const label = Label::createWithSystemFont(text, font, fontSize, dimensions, horizontal, vertical);
    // Only system-font labels carry this selector, which tells them apart from those made from a
    // font file.
    DomUtils::setSelector(label, DomUtils::kSystemFontLabel);
    return label;
}

Label* createTitleLabel(const std::string& text, float fontSize) {
    return createLabel(text, Fonts::title(), fontSize);
}

Label* createTextLabel(const std::string& text, float fontSize) {
    return createLabel(text, Fonts::text(), fontSize);
}

Label* createBoldTextLabel(const std::string& text, float fontSize) {
    return createLabel(text, Fonts::textBold(), fontSize);
}

Label* createScriptTextLabel(const std::string& text, float fontSize) {
    return createLabel(text, Fonts::textScript(), fontSize);
}

Label* createScriptBoldTextLabel(const std::string& text, float fontSize) {
    return createLabel(text, Fonts::textBoldScript(), fontSize);
}

Label* createQuizTitleLabel(const std::string& text, float fontSize) {
    return createLabel(text, Fonts::getQuizTitleFont(), fontSize);
}

Label* createQuizTextLabel(const std::string& text, float fontSize) {
    return createLabel(text, Fonts::getQuizTextFont(), fontSize);
}

Label* createQuizTextBoldLabel(const std::string& text, float fontSize) {
    return createLabel(text, Fonts::getQuizTextBoldFont(), fontSize);
}

Label* createTextLabelWithDimensions(const std::string& text, float fontSize, Size dimensions) {
    // Centring is within the given dimensions, so they are passed along with both alignments.
    return createLabel(text, Fonts::text(), fontSize, dimensions, HorizontalAlignment::Centre,
                       VerticalAlignment::Centre);
}

Label* createBoldTextLabelWithDimensions(const std::string& text, float fontSize, Size dimensions) {
    return createLabel(text, Fonts::textBold(), fontSize, dimensions, HorizontalAlignment::Centre,
                       VerticalAlignment::Centre);
}

}  // namespace ZanuApp::Controls::VxLabel
