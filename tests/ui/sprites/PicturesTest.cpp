/*
 * Checks how pictures get from files to sprites: in the background, within a page's pixel
 * allowance, as animation frames, and through shadows, masks and copies. Each case writes small
 * images of known colour into the assets, builds sprites from them, lets loads finish, and then
 * compares sizes, textures or drawn pixels. A TilePictures::Building object makes the static
 * TilePictures calls within its scope count towards its page, so the scopes in these cases matter.
 * Many expectations stand before finishLoads() on purpose, since they describe the state while a
 * picture is still on its way.
 */
#include <optional>

#include "core/catalogue/RealWorldObjectMetaInfoStore.h"
#include "engine/io/Files.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/FrameAnimation.h"
#include "engine/render/TextureCache.h"
#include "support/app/AppTest.h"
#include "support/engine/PngFiles.h"
#include "ui/sprites/AsyncSprite.h"
#include "ui/sprites/Masks.h"
#include "ui/sprites/Pictures.h"
#include "ui/sprites/TilePictures.h"

namespace ZanuApp::Common {
namespace {

using Controls::AsyncSprite;
using Controls::TilePictures;
using Engine::Color4;
using Engine::Image;
using Engine::Size;
using Engine::Sprite;
using Engine::TextureCache;
using Engine::Vec2;

constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};
constexpr Color4 kClear{};
/// Of a picture that this app saved: the signature, the header, and the first bytes of the pixels.
constexpr std::size_t kHeaderAndStartOfPixels = 8 + 25 + 8 + 2;

/// Not launched, so that a point is a pixel.
class Pictures : public AppTest {
protected:
    // Returns the name so that a call can stand inside the one that loads the picture. A failed
    // save is reported with EXPECT_TRUE because ASSERT_TRUE cannot be used in a function that
    // returns a value.
    std::string imageFile(const std::string& name, const Image& image) {
        EXPECT_TRUE(image.save(assetPathToWrite(name)));
        return name;
    }
};

TEST_F(Pictures, AsyncSpritesGetTheirImageLaterInColourOrGrey) {
    const std::string file = imageFile("red.png", Image(20, 10, kRed));
    scene();  // whose first frame would otherwise let the picture arrive before it is looked for
    Sprite* coloured = show(AsyncSprite::create(file));
    Sprite* grey = show(AsyncSprite::createGrey(file));
    coloured->setPosition({50, 50});
    grey->setPosition({100, 50});
    EXPECT_EQ(coloured->contentSize(), Size{});
    finishLoads();
    EXPECT_EQ(coloured->contentSize(), (Size{20, 10}));
    EXPECT_EQ(pixelAt({50, 50}), kRed);
    // Grey is the weighted brightness: 0.299 * 255 is about 76 for pure red.
    EXPECT_EQ(pixelAt({100, 50}), (Color4{76, 76, 76, 255}));
}

// The small picture has its texture at once, while the large one has only its size until the load
// finishes. The sprite keeps measuring 2000 x 100 although its texture is smaller, so layout does
// not depend on the reduction. The three sprites of the large file end up sharing one texture.
TEST_F(Pictures, ATilePictureLargerThanABackgroundShrinksInTheBackgroundAtItsOwnSize) {
    const std::string small = imageFile("small.png", Image(20, 10, kRed));
    const std::string large = imageFile("large.png", Image(2000, 100, kBlue));
    Sprite* const now = show(TilePictures::create(small));
    Sprite* const later = show(TilePictures::create(large));
    Sprite* const thumbnail = show(TilePictures::createInBackground(large));
    Sprite* const framed = show(Sprite::create());
    EXPECT_TRUE(TilePictures::setTexture(framed, large));
    EXPECT_EQ(framed->texture(), nullptr);
    EXPECT_EQ(framed->contentSize(), (Size{2000, 100}));
    ASSERT_NE(now->texture(), nullptr);
    EXPECT_EQ(now->texture()->pixelWidth(), 20);
    EXPECT_EQ(later->texture(), nullptr);
    EXPECT_EQ(later->contentSize(), (Size{2000, 100}));
    later->setPosition({50, 50});
    finishLoads();
    ASSERT_NE(later->texture(), nullptr);
    // The width is divided by a whole number: half of 2000 is still over 720, and a third, rounded
    // up, is 667.
    EXPECT_EQ(later->texture()->pixelWidth(), 667);  // within the 720 x 320 that a background covers
    EXPECT_EQ(later->contentSize(), (Size{2000, 100}));
    EXPECT_EQ(thumbnail->texture(), later->texture());
    EXPECT_EQ(framed->texture(), later->texture());
    EXPECT_EQ(pixelAt({50, 50}), kBlue);
    EXPECT_EQ(TilePictures::create("absent.png"), nullptr);
}

// Of the 600 pixels, a.png and b.png take 200 each. The next three would need 300, 400 and 225,
// each more than the 200 left, so they get their size but no texture, whichever way they are asked
// for. The three refusals make one log entry.
TEST_F(Pictures, APageKeepsItsTilePicturesWithinItsPixelsAndSaysSoOnce) {
    TilePictures page(600);
    Sprite* refused = nullptr;
    Sprite* refusedLater = nullptr;
    Sprite* outside = nullptr;
    {
        const TilePictures::Building building(page);
        for (const auto* file : {"a.png", "b.png"}) {
            show(TilePictures::create(imageFile(file, Image(20, 10, kRed))));
        }
        show(TilePictures::create("a.png"));  // counted once
        refused = show(TilePictures::create(imageFile("c.png", Image(30, 10, kRed))));
        refusedLater = show(TilePictures::createInBackground(imageFile("d.png", Image(20, 20, kRed))));
        Sprite* framed = show(Sprite::create());
        EXPECT_TRUE(TilePictures::setTexture(framed, imageFile("e.png", Image(15, 15, kRed))));
        EXPECT_EQ(framed->texture(), nullptr);
        EXPECT_EQ(framed->contentSize(), (Size{15, 15}));
    }
    // The building scope has ended, so the same file that the page refused loads normally and adds
    // nothing to the page's count.
    outside = show(TilePictures::create("c.png"));
    finishLoads();
    EXPECT_EQ(page.pixels(), 400U);
    EXPECT_EQ(refused->texture(), nullptr);
    EXPECT_EQ(refused->contentSize(), (Size{30, 10}));
    EXPECT_EQ(refusedLater->texture(), nullptr);
    EXPECT_EQ(timesLogged("tile pictures would hold more"), 1);
    EXPECT_NE(outside->texture(), nullptr);
}

TEST_F(Pictures, ALoadThatIsNoLongerWantedOrFailsChangesNothing) {
    const std::string file = imageFile("red.png", Image(20, 10, kRed));
    // An empty name must not even start a load, which is checked before any other sprite asks for
    // one.
    const Sprite* nameless = show(AsyncSprite::create(""));
    EXPECT_FALSE(Engine::TextureCache::get().isLoadingInBackground());
    const Sprite* abandoned = show(AsyncSprite::create(file));
    // Moving the index on makes the load already under way stale. The sprite for missing.png is
    // created afterwards, so its load is still wanted and it is the failure that leaves it without
    // a texture.
    ++AsyncSprite::asyncInitCallbackIndex;
    const Sprite* missing = show(AsyncSprite::create("missing.png"));
    // Nothing but the release pool holds this sprite, so draining the pool destroys it while its
    // load is pending. The load must then finish without touching it.
    const Engine::Weak<Sprite> gone = AsyncSprite::create(file);
    Engine::ReleasePool::drain();
    ASSERT_FALSE(gone);
    finishLoads();
    for (const Sprite* sprite : {nameless, abandoned, missing}) {
        EXPECT_EQ(sprite->texture(), nullptr);
    }
    EXPECT_EQ(timesLogged("missing.png"), 1);
}

// Colour is dropped and alpha is scaled with the fraction cut off: 255 becomes 102, and 99 becomes
// 39, not 40, from 39.6. Clear pixels stay clear, and a picture without alpha counts as opaque.
TEST_F(Pictures, AShadowIsBlackAtFortyPercentOfTheAlpha) {
    Image picture(3, 1, kRed);
    picture.setPixel(1, 0, {9, 9, 9, 99});
    picture.setPixel(2, 0, kClear);
    const Image shadow = Utilities::createSpriteShadow(imageFile("shape.png", picture))->texture()->read();
    EXPECT_EQ(shadow.pixel(0, 0), (Color4{0, 0, 0, 102}));
    EXPECT_EQ(shadow.pixel(1, 0), (Color4{0, 0, 0, 39}));
    EXPECT_EQ(shadow.pixel(2, 0), kClear);

    const Sprite* ofOpaque = Utilities::createSpriteShadow(imageFile("rgb.png", Image(3, 3, false)));
    EXPECT_EQ(ofOpaque->texture()->read().pixel(2, 2), (Color4{0, 0, 0, 102}));
    EXPECT_EQ(Utilities::createSpriteShadow("missing.png"), nullptr);
}

// The mask is smaller than the picture, so the third row and column lie beyond it and must stay as
// they are. Only a red value of 255 clears: 254 leaves its pixel alone.
TEST_F(Pictures, AMaskClearsWhereItIsFullyRedAsFarAsItReaches) {
    Image picture(3, 3, false);
    Image mask(2, 2, false);
    mask.setPixel(0, 1, kRed);
    mask.setPixel(1, 1, {254, 255, 255, 255});
    Image expected(3, 3, Color4{0, 0, 0, 255});
    expected.setPixel(0, 1, kClear);

    EXPECT_TRUE(Utilities::maskedSpriteWithSpriteV2(picture, mask)->texture()->read() == expected);
    // The caller's picture is itself changed, not just the sprite made from it.
    EXPECT_TRUE(picture == expected);
    Image empty;
    EXPECT_EQ(Utilities::maskedSpriteWithSpriteV2(empty, mask), nullptr);
}

// The cutter's position is measured from the mask's bottom left corner. The mask covers 80 to 120
// both ways, so the hole is centred on (80 + 10, 80 + 30), and the blue layer behind shows through
// at (90, 110). The pixel at (90, 90) would be the hole if the result were upside down. Both
// sprites passed in come back with their position and blend as they were.
TEST_F(Pictures, ASpriteCutsItsShapeOutOfAMask) {
    show(Engine::ColorLayer::create(kBlue));
    Sprite* mask = Sprite::create(imageFile("red.png", Image(40, 40, kRed)));
    Sprite* cutter = Sprite::create(Size{10, 10});
    mask->setPosition({100, 100});
    cutter->setPosition({10, 30});
    show(Utilities::maskedSpriteWithSprite(cutter, mask));
    EXPECT_EQ(mask->position(), (Vec2{100, 100}));
    EXPECT_EQ(cutter->blend(), Engine::kBlendNormal);
    stepFrames(2);
    EXPECT_EQ(pixelAt({90, 110}), kBlue);
    EXPECT_EQ(pixelAt({90, 90}), kRed);
    EXPECT_EQ(pixelAt({110, 110}), kRed);
    EXPECT_EQ(Utilities::maskedSpriteWithSprite(Sprite::create(), Sprite::create()), nullptr);
}

TEST_F(Pictures, AnAnimationInAPageOrNotSkipsMissingAndDamagedFramesAndCanRestore) {
    // Its header reads, and its pixels are cut short
    const std::string whole = imageFile("whole.png", Image(64, 64, kBlue));
    writeAsset("damaged.png", Engine::Files::read(whole).value().substr(0, kHeaderAndStartOfPixels));
    const std::vector<std::string> frames{imageFile("red.png", Image(9, 9, kRed)), "missing.png", "damaged.png",
                                          imageFile("blue.png", Image(9, 9, kBlue))};
    TilePictures page;
    // In a page first, as outside one the frames are left in the texture cache
    for (const bool inPage : {true, false}) {
        Sprite* sprite = show(Sprite::create(Size{4, 4}));
        sprite->setPosition({50, 50});
        {
            // Optional, so that one block serves both rounds: the page is being built only while
            // the action is created, and playback runs after that scope has ended.
            std::optional<TilePictures::Building> building;
            if (inPage) {
                building.emplace(page);
            }
            sprite->runAction(Utilities::createAnimateFromFrameList(frames, {8, 6}, 1, 2, true));
        }
        // Half a second in, each later sample falls in the middle of a one second frame. Two
        // usable frames played twice give red, blue, red, blue; the skipped ones take no time. The
        // fifth sample finds the sprite's own white again.
        stepSeconds(0.5F);
        EXPECT_EQ(sprite->contentSize(), (Size{8, 6}));
        for (const Color4 expected : {kRed, kBlue, kRed, kBlue, Engine::withAlpha(Engine::kWhite)}) {
            EXPECT_EQ(pixelAt({50, 50}), expected) << inPage;
            stepSeconds(1);
        }
        sprite->removeFromParent();
    }
}

// The set is written before the catalogue is asked for it. Its first object has no image, so the
// very first frame shown must already be that of the second, at the picture's own 9 x 9 since the
// entry gives no size.
TEST_F(Pictures, ACatalogueFrameWhoseImageIsMissingIsLeftOutAndLoggedOnce) {
    const std::string red = imageFile("red.png", Image(9, 9, kRed));
    writeAsset("json/objectMeta/lost.json", R"({"name": "lost", "objectList": [
                   {"objectId": "lost_0", "imageUri": "missing.png"}, {"objectId": "lost_1", "imageUri": ")" +
                                                red + "\"}]}");
    TilePictures page;
    Sprite* const sprite = show(Sprite::create());
    {
        const TilePictures::Building building(page);
        const auto type = RealWorld::RealWorldObjectMetaInfoStore::getInstance()->getSet("lost");
        ASSERT_TRUE(type);
        sprite->runAction(Utilities::createAnimateFromFrameList(type->objectList, 1, 1, false));
    }
    stepFrames();
    EXPECT_EQ(sprite->contentSize(), (Size{9, 9}));
    ASSERT_NE(sprite->texture(), nullptr);
    EXPECT_EQ(sprite->texture()->read().pixel(0, 0), kRed);
    EXPECT_EQ(timesLogged("missing.png"), 1);
}

TEST_F(Pictures, APagesFramesKeepThePartShownWithinItsPixelsAndGoWithIt) {
    const std::string small = imageFile("small.png", Image(40, 40, kRed));
    // Decoding its part reads more than a tap decodes at once
    const std::string wide = imageFile("wide.png", Image(4096, 300, kBlue));
    // Decoded whole, however little of it is kept
    writeAsset("interlaced.png", interlacedPngOf(Image(4096, 300, kBlue)));
    const std::string refused = imageFile("refused.png", Image(50, 50, kRed));
    constexpr std::size_t kSmallPart = 10 * 10;
    constexpr std::size_t kWidePart = 30 * 300;
    // The allowance is 100 + 9000 + 100 + 10 = 9210 pixels. Only the parts shown count, not the
    // 4096 x 300 files, and 10 pixels remain, far too few for the 2500 of refused.png.
    auto page = std::make_unique<TilePictures>(kSmallPart + kWidePart + kSmallPart + 10);
    std::shared_ptr<const std::vector<Engine::SpriteFrame>> frames;
    {
        const TilePictures::Building building(*page);
        frames = TilePictures::frames({{small, {{}, {10, 10}}},
                                       {wide, {{}, {30, 300}}},
                                       {"interlaced.png", {{}, {10, 10}}},
                                       {"missing.png", {{}, {10, 10}}},
                                       {refused, {{}, {50, 50}}},
                                       {small, {{}, {10, 10}}}});
    }
    // Leaving out the missing file moves the later ones up: index 3 is the refused frame and index
    // 4 the repeated small one, which shares the texture of index 0 and is not counted again.
    // Frames still loading are already counted.
    ASSERT_EQ(frames->size(), 5U) << "the missing one is left out";
    const auto& list = *frames;
    ASSERT_NE(list[0].texture, nullptr);
    EXPECT_EQ(list[0].texture->pixelWidth(), 10);
    EXPECT_EQ(list[4].texture, list[0].texture);
    EXPECT_EQ(list[1].texture, nullptr) << "still on the loading thread";
    EXPECT_EQ(list[2].texture, nullptr) << "still on the loading thread";
    EXPECT_EQ(list[3].texture, nullptr);
    EXPECT_EQ(list[3].rect.size, (Size{50, 50}));
    EXPECT_EQ(page->pixels(), kSmallPart + kWidePart + kSmallPart);
    EXPECT_EQ(timesLogged("tile pictures would hold more"), 1);
    // A page's parts stay out of the shared texture cache.
    EXPECT_EQ(TextureCache::get().find(small), nullptr);

    // A refused frame takes its time and changes nothing
    Sprite* const sprite = show(Sprite::create());
    sprite->runAction(Engine::Actions::animate(frames, 1));
    finishLoads();
    ASSERT_NE(list[1].texture, nullptr);
    EXPECT_EQ(list[1].texture->pixelHeight(), 300);
    ASSERT_NE(list[2].texture, nullptr);
    EXPECT_EQ(list[2].texture->pixelWidth(), 10);
    // At 3.5 seconds the refused frame is due, so the sprite still shows index 2. One second later
    // it is the turn of index 4, whose texture is that of index 0.
    stepSeconds(3.5F);
    EXPECT_EQ(sprite->texture(), list[2].texture);
    stepSeconds(1);
    EXPECT_EQ(sprite->texture(), list[0].texture);

    // A frame that arrives after its page has gone is kept nowhere
    std::shared_ptr<const std::vector<Engine::SpriteFrame>> late;
    {
        const TilePictures::Building building(*page);
        late = TilePictures::frames({{imageFile("late.png", Image(4096, 300, kBlue)), {{}, {10, 300}}}});
    }
    // A weak reference does not keep the texture alive, so it can be empty at the end only if the
    // page, the frame list and the sprite have all let go of it.
    const Engine::Weak<Engine::Texture> shown = list[0].texture.get();
    page = nullptr;
    finishLoads();
    EXPECT_EQ(late->front().texture, nullptr);
    // The list is still held here, yet its textures went with the page: holding the frames does
    // not prolong the page's pictures.
    EXPECT_EQ(list[1].texture, nullptr);
    sprite->removeFromParent();
    Engine::ReleasePool::drain();
    EXPECT_FALSE(shown);
    EXPECT_EQ(TextureCache::get().find("late.png"), nullptr);
}

TEST_F(Pictures, FramesGiveTheirPixelsBackToThePageWhenTheyGo) {
    TilePictures page(30 * 300);
    const std::string file = imageFile("frame.png", Image(30, 30, kRed));
    // The frame list goes at the end of each round, and its 900 pixels with it, so the count is
    // the same in every round and zero after the last.
    for (int round = 0; round < 3; ++round) {
        const TilePictures::Building building(page);
        const auto frames = TilePictures::frames({{file, {{}, {30, 30}}}});
        EXPECT_NE(frames->front().texture, nullptr) << round;
        EXPECT_EQ(page.pixels(), 900U);
    }
    EXPECT_EQ(page.pixels(), 0U);

    // One found damaged only on the loading thread gives its pixels back at once, and later taps leave it out
    const std::string whole = imageFile("wide.png", Image(4096, 300, kBlue));
    writeAsset("cut.png", Engine::Files::read(whole).value().substr(0, kHeaderAndStartOfPixels));
    const TilePictures::Frame cut{"cut.png", {{}, {30, 300}}};
    // The values are the expected list sizes: the first round still lists the frame because its
    // header gives a size, and the second knows it is damaged.
    for (const std::size_t kept : {1U, 0U}) {
        const TilePictures::Building building(page);
        const auto frames = TilePictures::frames({cut});
        EXPECT_EQ(frames->size(), kept);
        finishLoads();
        // The list is still alive at this point, so it is the failed load that returned the
        // pixels, not the end of the frames.
        EXPECT_EQ(page.pixels(), 0U);
    }
    EXPECT_EQ(timesLogged("cut.png"), 1);
}

// The copy starts at scale 1 although the source has 3, while the child keeps its place, size and
// opacity. The plain node is not a sprite and is left out, so one child remains.
TEST_F(Pictures, ADuplicateHasTheTreeButNotTheScale) {
    Sprite* source = Sprite::create(imageFile("red.png", Image(9, 9, kRed)));
    Sprite* child = Sprite::create("red.png");
    source->setScale(3);
    child->setPosition({4, 5});
    child->setOpacity(70);
    source->addChild(child);
    source->addChild(Engine::Node::create());

    const Sprite* copy = DomUtils::duplicateSprite(source);
    EXPECT_EQ(copy->texture(), source->texture());
    EXPECT_EQ(copy->scale(), 1);
    ASSERT_EQ(copy->children().size(), 1U);
    EXPECT_EQ(copy->children().front()->boundingBox(), child->boundingBox());
    EXPECT_EQ(copy->children().front()->opacity(), 70);
}

TEST_F(Pictures, TheCatalogueSpellsWordsAndLendsItsImages) {
    openBlankPage();
    show(Engine::ColorLayer::create({110, 203, 245, 255}));
    auto* catalogue = RealWorld::RealWorldObjectMetaInfoStore::getInstance();
    const Size letter = Utilities::getSpriteDimensions(catalogue->getObject("letter_c")->imageUri);
    EXPECT_EQ(Utilities::getSpriteDimensions("missing.png"), Size{});

    // The question mark has no object in the catalogue and is skipped, leaving three letters. Each
    // object is looked up by the prefix and the letter, as in letter_c, and the second starts one
    // point after the first ends.
    Sprite* word = show(DomUtils::textToSprite("c?at", "letter"));
    ASSERT_EQ(word->children().size(), 3U);
    EXPECT_EQ(word->children()[1]->position(), (Vec2{letter.width + 1, 0}));
    EXPECT_EQ(word->position(), word->contentSize().centre());

    word->setPosition({170, 110});
    EXPECT_EQ(Utilities::overlapImage(word, "animal_cat")->position(), word->position());
    EXPECT_EQ(Utilities::overlapImage(word, "animal_dragon"), nullptr);

    const auto& frames = catalogue->getSet("dance")->objectList;
    Sprite* dancer = show(Sprite::create());
    dancer->setPosition({110, 230});
    dancer->runAction(Utilities::createAnimateFromFrameList(frames, 0.1F, 1, false));
    // With 0.1 seconds a frame, 0.15 falls in the middle of the second one, and the sprite takes
    // the size that the catalogue gives for it.
    stepSeconds(0.15F);
    EXPECT_TRUE(showsImage(dancer, frames[1]->imageUri));
    EXPECT_EQ(dancer->contentSize(), (Size{frames[1]->w, frames[1]->h}));

    show(Utilities::createSpriteShadow(frames[1]->imageUri))->setPosition({200, 230});
    show(AsyncSprite::createGrey(frames[1]->imageUri))->setPosition({280, 230});
    Engine::Node* reward = show(Utilities::getWidgetsFromJson("layouts/reward.json"));
    reward->setPosition({440, 130});
    EXPECT_EQ(reward->children().size(), 7U);
    saveScreenshot("pictures");
}

}  // namespace
}  // namespace ZanuApp::Common
