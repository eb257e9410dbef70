/*
 * Checks images, textures, canvases and drawing by comparing pixels. A test paints a small
 * picture, often saves it among the assets, builds nodes over a 200 by 100 frame and reads back
 * the frame or a canvas. The scene's y axis points up while image rows count from the top, so
 * expected places change sides between the two. The suite names are aliases of one fixture, whose
 * constructor asks for the scene before a test body runs. Canvas stamps and clears show only once
 * a frame has been drawn, so the canvas tests step a frame before they read.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include <png.h>

#include "engine/io/Files.h"
#include "engine/render/Canvas.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/DrawNode.h"
#include "engine/render/FrameAnimation.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/pipeline/Shader.h"
#include "engine/scene/View.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Folders.h"
#include "support/engine/PaintImage.h"
#include "support/engine/PngFiles.h"

namespace Engine {
namespace {

using testing::ElementsAre;

constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kGreen{0, 255, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};
// Opaque black, which the frame shows where nothing is drawn. kClear differs from it in alpha, and
// is what an untouched canvas holds.
constexpr Color4 kBackdrop = withAlpha(kBlack);
constexpr Color4 kClear{};

// Allows each channel to be off by 2, for results that blending or filtering rounds. The lambda
// takes ints, so a difference of two bytes may be negative before std::abs.
MATCHER_P(IsNear, color, "") {
    const auto near = [](int first, int second) { return std::abs(first - second) <= 2; };
    return near(arg.r, color.r) && near(arg.g, color.g) && near(arg.b, color.b) && near(arg.a, color.a);
}

/// 40 x 40: red and green above, blue and nothing below.
Image quarters() {
    // Here y counts rows from the top, so y < 20 is the upper half as seen on screen.
    return paintImage(40, 40,
                      [](int x, int y) { return y < 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kClear); });
}

/// No two neighbours alike, and every alpha.
Color4 noise(int x, int y) {
    // The casts wrap modulo 256. At (9, 4) red is 337 - 256 = 81, green 364 - 256 = 108, blue 36
    // and alpha 37.
    return {static_cast<std::uint8_t>(x * 37 + y), static_cast<std::uint8_t>(y * 91), static_cast<std::uint8_t>(x * y),
            static_cast<std::uint8_t>(x + y * 7)};
}

/// The most address space that this process has held, in kB. An allocation raises it even where no page is touched.
long peakAddressSpace() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmPeak:")) {
            // The number follows the label after some blanks, and std::stol stops at the unit
            // behind it.
            return std::stol(line.substr(line.find_first_of("0123456789")));
        }
    }
    // Reached where the system has no such file or line. Two readings then differ by 0.
    return 0;
}

class Drawing : public EngineTest {
protected:
    Drawing() : EngineTest({200, 100}) { scene(); }

    // Hands back the node with its own type, so that calls can be nested, as in show(at(place,
    // sprite))->setOpacity(128).
    template <class T>
    static T* at(Vec2 position, T* node) {
        node->setPosition(position);
        return node;
    }
    static Sprite* spriteOf(Image image) { return Sprite::create(Texture::create(std::move(image))); }
    // A failed ASSERT leaves only this helper, not the test that called it, so the test runs on
    // without the file.
    void writeImage(const std::string& file, const Image& image) { ASSERT_TRUE(image.save(assetPathToWrite(file))); }
    // Tells whether the renderer found a reason to draw the frame, not whether drawing succeeded.
    bool drawsAgain() { return Renderer::get().drawFrame(scene()); }

    /// Top left, top right, bottom left, bottom right.
    std::vector<Color4> around(Vec2 centre, float reach = 10) {
        // Up is +y here. With the default reach, the four points fall in the middle of the four
        // quarters of a 40 x 40 sprite, in the order in which quarters() names them.
        return {pixelAt(centre + Vec2{-reach, reach}), pixelAt(centre + Vec2{reach, reach}),
                pixelAt(centre + Vec2{-reach, -reach}), pixelAt(centre + Vec2{reach, -reach})};
    }
};

using Images = Drawing;
using Textures = Drawing;
using Canvases = Drawing;

TEST_F(Images, KeepTheirBytesThroughAFileWithOrWithoutAlphaOrInterlacing) {
    // Starts as true, so that the first EXPECT_FALSE passes only if measure() really writes the
    // flag.
    bool interlaced = true;
    for (const bool hasAlpha : {true, false}) {
        const Image image = paintImage(33, 17, noise, hasAlpha);
        writeImage("noise.png", image);
        EXPECT_TRUE(Image::load("noise.png") == image) << hasAlpha;
        EXPECT_EQ(Image::measure("noise.png", &interlaced), (Size{33, 17}));
        EXPECT_FALSE(interlaced);
    }
    // As another program may write it, which the header tells
    const Image image = paintImage(33, 17, noise);
    writeAsset("interlaced.png", interlacedPngOf(image));
    EXPECT_TRUE(Image::load("interlaced.png") == image);
    EXPECT_EQ(Image::measure("interlaced.png", &interlaced), (Size{33, 17}));
    EXPECT_TRUE(interlaced);
    const Image part = Image::loadPartWithin("interlaced.png", {10, 5}, {}).value();
    EXPECT_EQ(part.width(), 10);
    // Pixel (9, 4) is the last of a 10 x 5 part. That it equals the file's own pixel there shows
    // that the part starts at the top left and that an empty limit shrinks nothing.
    EXPECT_EQ(part.pixel(9, 4), noise(9, 4));
    Image widened = paintImage(33, 17, noise, false);
    widened.addAlpha();
    EXPECT_TRUE(widened == paintImage(33, 17, [](int x, int y) { return withAlpha(noise(x, y).rgb()); }));
}

TEST_F(Images, AMissingOrDamagedFileGivesNoSpriteAndOneLogLine) {
    writeImage("whole.png", paintImage(64, 64, noise));
    std::string bytes = Files::read("whole.png").value();
    writeAsset("short.png", bytes.substr(0, bytes.size() / 2));
    // One changed bit leaves the length and the header as they were, so the damage shows only when
    // the picture's data is checked or decoded.
    bytes[bytes.size() / 2] ^= 1;
    writeAsset("flipped.png", bytes);
    writeAsset("empty.png", "");
    writeAsset("words.png", "not a picture at all");
    writeSparseFile(assetPathToWrite("huge.png"));

    for (const char* file : {"absent.png", "short.png", "flipped.png", "empty.png", "words.png", "huge.png"}) {
        EXPECT_EQ(Sprite::create(file), nullptr) << file;
        // Exactly one line must name the file: a failure passes up through several calls, and only
        // one of them may report it.
        EXPECT_EQ(timesLogged(file), 1) << file;
    }
    EXPECT_FALSE(quarters().save(dataFolder() / "no folder" / "picture.png"));
    // An image without pixels can't be saved, even into a folder that exists.
    EXPECT_FALSE(Image().save(dataFolder() / "nothing.png"));
}

TEST_F(Images, UpToTheLargestAreaAreReadAndLargerOnesAreRefusedByTheirHeader) {
    // As long as a side may be, and as high as the area then allows.
    const Image widest(Image::kLongestSide, static_cast<int>(Image::kLargestArea / Image::kLongestSide));
    writeImage("widest.png", widest);
    EXPECT_TRUE(Image::load("widest.png") == widest);
    // Each picture breaks one limit. The first has one column more than the 4096 x 4096 picture
    // that another test loads, the second has a tiny area but too long a side.
    for (const auto& [file, image] : {std::pair{"crowded.png", Image(4097, 4096)}, {"long.png", Image(8193, 1)}}) {
        writeImage(file, image);
        EXPECT_FALSE(Image::load(file).has_value());
        EXPECT_FALSE(Image::measure(file).has_value());
        // Two lines, one from load() and one from measure().
        EXPECT_EQ(timesLogged(std::string("The image \"") + file + "\" is too large to decode"), 2);
    }

    // Measuring reads the header alone: this file is far too large to be read whole
    const std::filesystem::path vast = assetPathToWrite("vast.png");
    ASSERT_TRUE(Image(30, 20).save(vast));
    // Growing the file adds zeros at its end and leaves the header at its start untouched.
    std::filesystem::resize_file(vast, Image::kLargestFile * 4);
    EXPECT_EQ(Image::measure("vast.png"), (Size{30, 20}));
    EXPECT_FALSE(Image::load("vast.png").has_value());
}

TEST_F(Images, AChunkThatClaimsGigabytesIsNeverAllocated) {
    // The PNG signature takes 8 bytes and the header chunk 25: 4 for its length, 4 for its kind,
    // 13 of data and 4 for its checksum.
    constexpr std::size_t kSignatureAndHeader = 33;
    writeImage("small.png", Image(4, 4));
    const std::string start = Files::read("small.png").value().substr(0, kSignatureAndHeader);
    // A chunk's length is stored with its highest byte first, so this reads as 2,147,483,647, the
    // most that PNG permits.
    const std::string claimsTwoGigabytes("\x7f\xff\xff\xff", 4);
    const long before = peakAddressSpace();
    for (const char* kind : {"eXIf", "tEXt", "zTXt", "iTXt", "sPLT", "pCAL", "sCAL", "iCCP"}) {
        const std::string file = kind + std::string(".png");
        // The file ends two bytes into the chunk, 43 bytes in all, so a reader that trusted the
        // length would reserve memory for data that never comes.
        writeAsset(file, start + claimsTwoGigabytes + kind + "MM");
        EXPECT_FALSE(Image::measure(file).has_value());
        EXPECT_FALSE(Image::load(file).has_value());
        EXPECT_FALSE(Image::loadWithin(file, {2, 2}).has_value());
    }
    // 262,144 kB, an eighth of what a single chunk claims. The peak never falls, so one reading
    // after the loop also catches memory that was taken and given back.
    constexpr long kSlackKilobytes = 256L << 10U;
    EXPECT_LT(peakAddressSpace() - before, kSlackKilobytes);
}

TEST_F(Images, APictureAtTheMostReadsWholeInOneChunkOrManyAndBesideChunksOfAnyKind) {
    Image noisy(4096, 4096);
    // The fixed seed gives the same bytes on every run. Random bytes hardly compress, which makes
    // the saved file about as large as its 67,108,864 bytes of pixels.
    std::independent_bits_engine<std::minstd_rand, 8, std::uint8_t> noise(1);
    std::generate_n(noisy.data(), noisy.pixelCount() * noisy.bytesPerPixel(), std::ref(noise));
    writeImage("many.png", noisy);
    // The file is beyond the limit for data files, and yet the image below must load, so images
    // can't be held to that limit.
    EXPECT_GT(std::filesystem::file_size(Files::resolve("many.png")), Files::kLargestDataFile);
    EXPECT_TRUE(Image::load("many.png") == noisy);

    // Stored without compression, all in one IDAT chunk, which is as large as a file may need
    const std::string one = pngOf(
        [&](png_structp png, png_infop info) {
            png_set_IHDR(png, info, 4096, 4096, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                         PNG_FILTER_TYPE_BASE);
            // Level 0 stores the rows as they are. With one filter byte for each row that makes
            // 4096 * 16,385 = 67,112,960 bytes, before the small overhead of the stored blocks.
            png_set_compression_level(png, 0);
            png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
            // libpng writes out an IDAT chunk whenever this buffer is full, so a buffer that holds
            // the whole stream gives a single chunk.
            png_set_compression_buffer_size(png, Image::kLargestFile);
            // The braces set the remaining fields to null or zero, among them the language fields
            // that the international text entry leaves unset.
            std::array<png_text, 3> texts{};
            for (auto& [text, compression] : {std::pair{&texts[0], PNG_TEXT_COMPRESSION_NONE},
                                              {&texts[1], PNG_TEXT_COMPRESSION_zTXt},
                                              {&texts[2], PNG_ITXT_COMPRESSION_NONE}}) {
                text->compression = compression;
                // png_text wants a plain char*, hence the casts. libpng copies what the png_set
                // calls get, so these local arrays may end with the lambda.
                text->key = const_cast<char*>("Comment");
                text->text = const_cast<char*>("a cat, coloured in");
            }
            png_set_text(png, info, texts.data(), texts.size());
            std::array<png_byte, 6> exif{'M', 'M', 0, 42, 0, 0};
            png_set_eXIf_1(png, info, exif.size(), exif.data());
            png_set_sCAL_s(png, info, PNG_SCALE_METER, "0.01", "0.01");
        },
        noisy.data(), std::size_t{4096} * 4);
    writeAsset("one.png", one);
    // Guards the test itself: a larger file would be refused for its size and would say nothing
    // about chunks.
    EXPECT_LE(one.size(), Image::kLargestFile);
    EXPECT_TRUE(Image::load("one.png") == noisy);
    EXPECT_EQ(Image::measure("one.png"), (Size{4096, 4096}));

    // Transparency given for the colours of a palette
    const std::array<std::uint8_t, 2> indices{0, 1};
    writeAsset("palette.png", pngOf(
                                  [](png_structp png, png_infop info) {
                                      png_set_IHDR(png, info, 2, 1, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                                                   PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
                                      std::array<png_color, 2> palette{{{255, 0, 0}, {0, 0, 255}}};
                                      png_set_PLTE(png, info, palette.data(), palette.size());
                                      // One alpha for two colours: PNG treats palette entries
                                      // beyond the end of this list as opaque. So red becomes
                                      // transparent but keeps its colour, and blue stays solid.
                                      std::array<png_byte, 1> alpha{0};
                                      png_set_tRNS(png, info, alpha.data(), alpha.size(), nullptr);
                                  },
                                  indices.data(), indices.size()));
    const Image palette = Image::load("palette.png").value();
    EXPECT_EQ(palette.pixel(0, 0), (Color4{255, 0, 0, 0}));
    EXPECT_EQ(palette.pixel(1, 0), kBlue);
}

TEST_F(Images, ShrinkByTheLeastWholeFactorIntoMeansThatIgnoreTransparentColour) {
    // Red and clear blue across the top rows, opaque green below: the last column and row are short blocks.
    writeImage("wide.png", paintImage(7, 5, [](int x, int y) {
                   return y >= 3 ? kGreen : x % 2 == 0 ? kRed : Color4{0, 0, 255, 0};
               }));
    struct Case {
        Size most;
        Size shrunk;
    };
    // A side shrinks to its length divided by the factor, rounded up. For {4, 100} factor 2 gives
    // 4 x 3. For {100, 2} factor 2 would leave 3 rows, so factor 3 gives 3 x 2. An empty limit
    // means no limit.
    for (const auto& [most, shrunk] : {Case{{7, 5}, {7, 5}}, Case{{}, {7, 5}}, Case{{4, 100}, {4, 3}},
                                       Case{{100, 2}, {3, 2}}, Case{{1, 1}, {1, 1}}}) {
        Size fileSize;
        const auto image = Image::loadWithin("wide.png", most, &fileSize);
        ASSERT_TRUE(image) << most.width;
        EXPECT_EQ((Size{static_cast<float>(image->width()), static_cast<float>(image->height())}), shrunk);
        EXPECT_EQ(Image::shrunkWithin({7, 5}, most), shrunk);
        // The size reported is that of the file, whatever the limit made of the picture.
        EXPECT_EQ(fileSize, (Size{7, 5}));
    }
    const Image blocks = Image::loadWithin("wide.png", {4, 3}).value();
    // The block holds two opaque red pixels and two clear blue ones. Alpha is 510 / 4 = 127.5,
    // rounded to 128, and colour is weighted by alpha, so the blue adds nothing.
    EXPECT_EQ(blocks.pixel(0, 0), (Color4{255, 0, 0, 128}));  // red, never purple
    EXPECT_EQ(blocks.pixel(3, 0), kRed);                      // a short block of red alone
    // Row 4 is the only one in this block. Missing rows must not count as transparent ones, or the
    // alpha would be halved.
    EXPECT_EQ(blocks.pixel(0, 2), kGreen);
    EXPECT_FALSE(Image::loadWithin("absent.png", {4, 3}));
    EXPECT_EQ(timesLogged("absent.png"), 1);
}

TEST_F(Textures, AShrunkPictureKeepsTheSizeOfItsFile) {
    View::get().setContentScale(2);
    writeImage("large.png", quarters());
    Sprite* sprite = show(at({100, 50}, Sprite::create(TextureCache::get().loadWithin("large.png", {10, 10}))));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture()->pixelWidth(), 10);
    // 40 pixels of the file at 2 pixels to a point make 20 points, although the texture itself is
    // only 10 pixels wide.
    EXPECT_EQ(sprite->contentSize(), (Size{20, 20}));
    // The cache goes by file and not by limit: a later request with a wider limit gets the texture
    // already there, still 10 pixels wide.
    EXPECT_EQ(TextureCache::get().loadWithin("large.png", {40, 40}), sprite->texture());
    stepFrames();
    EXPECT_THAT(around({100, 50}, 5), ElementsAre(IsNear(kRed), IsNear(kGreen), IsNear(kBlue), kBackdrop));
}

TEST_F(Drawing, ASpriteShowsUprightAndFollowsFlipTurnAndTextureRect) {
    const Vec2 centre{100, 50};
    Sprite* sprite = show(at(centre, spriteOf(quarters())));
    EXPECT_THAT(around(centre), ElementsAre(kRed, kGreen, kBlue, kBackdrop));
    // alphaAt() takes points of the node, counted from its bottom left, so {10, 10} lies in the
    // blue quarter and {30, 10} in the empty one.
    EXPECT_EQ(sprite->alphaAt({10, 10}), 255);
    EXPECT_EQ(sprite->alphaAt({30, 10}), 0);
    // y = 40 is the upper edge itself, which still counts as inside.
    EXPECT_EQ(sprite->alphaAt({30, 40}), 255);
    EXPECT_EQ(sprite->alphaAt({-1, 30}), 0);

    sprite->setFlippedX(true);
    EXPECT_THAT(around(centre), ElementsAre(kGreen, kRed, kBackdrop, kBlue));
    EXPECT_EQ(sprite->alphaAt({10, 10}), 0);

    sprite->setFlippedX(false);
    sprite->setRotation(90);
    // Clockwise: the blue from the bottom left is now at the top left, and the red from there at
    // the top right.
    EXPECT_THAT(around(centre), ElementsAre(kBlue, kRed, kBackdrop, kGreen));

    // The rect counts from the top left of the texture, so this is the green quarter. The sprite
    // takes its size of 20 x 20 too: a reach of 8 lies inside, 12 outside.
    sprite->setTextureRect({{20, 0}, {20, 20}});
    EXPECT_THAT(around(centre, 8), testing::Each(kGreen));
    EXPECT_THAT(around(centre, 12), testing::Each(kBackdrop));
}

TEST_F(Drawing, ColourOpacityAndBlendModesMixWithWhatLiesBeneath) {
    show(ColorLayer::create(kBlue));
    show(at({20, 50}, Sprite::create(Size{20, 20}, kRed.rgb())))->setOpacity(128);
    show(at({50, 50}, spriteOf(Image(20, 20, Color4{255, 255, 255, 128}))))->setColor(kGreen.rgb());
    show(at({80, 50}, spriteOf(Image(20, 20, kRed))))->setBlend(kBlendAdditive);
    // A sprite without a texture draws nothing even when it has a size, so the blue must stay.
    show(at({110, 50}, Sprite::create()))->setContentSize({20, 20});
    // A layer made without a colour lies over all the others and must leave each pixel below as it
    // was.
    show(ColorLayer::create());

    // Opacity 128 leaves 128 of the red and lets 127 of 255 parts of the blue through.
    EXPECT_THAT(pixelAt({20, 50}), IsNear(Color4{128, 0, 127, 255}));
    EXPECT_THAT(pixelAt({50, 50}), IsNear(Color4{0, 128, 127, 255}));
    EXPECT_EQ(pixelAt({80, 50}), (Color4{255, 0, 255, 255}));
    EXPECT_EQ(pixelAt({110, 50}), kBlue);
}

TEST_F(Drawing, AnImageAtItsOwnSizeStaysSharpBetweenPixels) {
    const Image image = paintImage(31, 20, noise, false);
    show(at({50.3F, 40.2F}, spriteOf(image)));
    const Image shown = screen();
    // The left edge lies at 50.3 - 15.5 = 34.8 and the upper one at 100 - 50.2 = 49.8 from the
    // top. The image must snap to pixel (35, 50), since any blend of neighbours would alter the
    // noise.
    EXPECT_TRUE(image == paintImage(
                             31, 20, [&](int x, int y) { return shown.pixel(35 + x, 50 + y); }, false));
}

TEST_F(Drawing, ThinLinesSurviveInAThumbnail) {
    const auto lines = [](int x, int /*y*/) { return x % 8 == 0 ? withAlpha(kWhite) : kBackdrop; };
    show(at({100, 50}, spriteOf(paintImage(320, 320, lines))))->setScale(0.125F);
    // Each pixel shown covers 8 x 8 of the image, with one white column in eight: 255 / 8 is about
    // 32. Sampling only a few points would give black or white instead.
    EXPECT_THAT(pixelAt({100, 50}), IsNear(Color4{32, 32, 32, 255}));
}

TEST_F(Drawing, AFrameIsDrawnOnlyWhenSomethingVisibleChanged) {
    Sprite* sprite = show(at({50, 50}, spriteOf(quarters())));
    // Spans x from -120 to -80, wholly off the frame, and only moves further away.
    Sprite* outside = show(at({-100, 50}, spriteOf(quarters())));
    Canvas* canvas = show(at({150, 50}, Canvas::create({20, 20})));
    // The order matters: hiding the sprite comes last, because the changes before it need it
    // visible.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"place", [&] { sprite->setPositionX(51); }},
        {"opacity", [&] { sprite->setOpacity(254); }},
        {"pixels", [&] { sprite->texture()->update(quarters()); }},
        {"blend", [&] { sprite->setBlend(kBlendAdditive); }},
        {"canvas", [&] { canvas->clear(kRed); }},
        {"canvas again", [&] { canvas->clear(kGreen); }},
        {"visibility", [&] { sprite->setVisible(false); }},
    };
    // Takes up the nodes just added, so that the first change below is alone in causing a frame.
    drawsAgain();
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_TRUE(drawsAgain()) << name;
        outside->setPositionX(outside->position().x - 1);
        // Also shows that the frame before used up the change, and that a canvas cleared once
        // doesn't ask for frames for ever.
        EXPECT_FALSE(drawsAgain()) << name;
    }
    // Nothing has changed here. The second argument alone forces the frame.
    EXPECT_TRUE(Renderer::get().drawFrame(scene(), true));
}

TEST_F(Drawing, SpritesOfOneTextureShareADrawCallAndCoveredOnesTakeNone) {
    const Ptr<Texture> texture = Texture::create(quarters());
    for (int index = 0; index < 50; ++index) {
        // The opacity differs from sprite to sprite, which must not split the batch.
        show(at({index * 4.0F, 50}, Sprite::create(texture.get())))->setOpacity(255 - index);
    }
    drawsAgain();
    EXPECT_EQ(Renderer::get().drawCallCount(), 1);

    ColorLayer* cover = show(ColorLayer::create(kRed));
    drawsAgain();
    // The layer is opaque and fills the window, so its own call is the only one left.
    EXPECT_EQ(Renderer::get().drawCallCount(), 1);

    cover->setPositionX(2);
    // Moving the cover bares a strip 2 points wide. Sprite 0 shows its empty quarter at this
    // point, but sprites 1 to 5 reach it with their blue one.
    EXPECT_THAT(pixelAt({0.5F, 40}), IsNear(kBlue));
    // The sprites end at y = 70, so above them the bared strip shows the backdrop.
    EXPECT_EQ(pixelAt({0.5F, 95}), kBackdrop);
}

TEST_F(Drawing, ShowAllKeepsItsBordersBlack) {
    View::get().setDesignResolution({50, 50}, ResolutionPolicy::ShowAll);
    show(at({25, 25}, Sprite::create(Size{500, 500}, kRed.rgb())));
    const Image shown = screen();
    // The scale is min(200 / 50, 100 / 50) = 2, so the design is 100 pixels wide with (200 - 100)
    // / 2 = 50 on either side. The sprite is larger than the frame and would cover the borders if
    // it were not cut.
    EXPECT_THAT((std::vector{shown.pixel(49, 0), shown.pixel(50, 0), shown.pixel(149, 99), shown.pixel(150, 99)}),
                ElementsAre(kBackdrop, kRed, kRed, kBackdrop));
}

struct Porthole : Node {
    // The hole is given in the parent's coordinates, as it is pushed with the parent's transform.
    // The clip must be popped after the children, or it would also cut the nodes drawn later.
    void visit(Renderer& renderer, const Affine& parentTransform) override {
        renderer.pushClip(parentTransform, hole);
        Node::visit(renderer, parentTransform);
        renderer.popClip();
    }
    Rect hole;
};

TEST_F(Drawing, NestedClipsShowTheirOverlapOnScreenAndOnACanvas) {
    show(ColorLayer::create(kBlue));
    auto* outer = show(makePooled<Porthole>());
    auto* inner = makePooled<Porthole>();
    outer->hole = {{0, 0}, {40, 30}};
    // The overlap of the two holes runs from (20, 10) to (40, 30), and the checks below probe
    // around these two corners.
    inner->hole = {{20, 10}, {100, 80}};
    outer->addChild(inner);
    inner->addChild(ColorLayer::create(kRed));
    // Lies outside both holes and is drawn after them, so it shows only if both clips have been
    // popped.
    show(at({150, 80}, Sprite::create(Size{10, 10}, kGreen.rgb())));
    const Ptr<Canvas> canvas = Canvas::create({200, 100});
    canvas->stamp(*scene());

    EXPECT_THAT(around({40, 30}, 2), ElementsAre(kBlue, kBlue, kRed, kBlue));
    EXPECT_THAT(around({20, 10}, 2), ElementsAre(kBlue, kRed, kBlue, kBlue));
    EXPECT_EQ(pixelAt({150, 80}), kGreen);
    Image shown = screen();
    // The canvas reads back with an alpha channel, so the screen's picture needs one before the
    // two can be equal.
    shown.addAlpha();
    EXPECT_TRUE(canvas->read() == shown);
}

TEST_F(Drawing, ACustomShaderDrawsItsSpriteAloneAndABrokenOneIsRefused) {
    const Shader* swapper = Shader::fromSource(R"(
        varying vec2 v_texCoord;
        uniform sampler2D u_texture;
        void main() { gl_FragColor = texture2D(u_texture, v_texCoord).bgra; })");
    Texture* texture = Texture::create(Image(20, 20, kRed));
    show(at({50, 50}, Sprite::create(texture)))->setShader(swapper);
    // Shares the texture but not the shader. It would turn blue if both sprites went into one
    // batch.
    show(at({100, 50}, Sprite::create(texture)));
    EXPECT_EQ(pixelAt({50, 50}), kBlue);
    EXPECT_EQ(pixelAt({100, 50}), kRed);

    EXPECT_EQ(Shader::fromSource("void main() { nonsense; }"), nullptr);
    EXPECT_EQ(timesLogged("nonsense"), 1);
}

TEST_F(Drawing, ADrawNodeDrawsDotsAndFramedPolygons) {
    DrawNode* shapes = show(DrawNode::create());
    shapes->drawDot({30, 50}, 20, kRed);
    shapes->drawPolygon({{100, 20}, {160, 20}, {160, 80}, {100, 80}}, kGreen, 4, kBlue);
    // The points lie on the diagonal: 12 * 1.414 is about 17, within the radius of 20, and 16 *
    // 1.414 is about 22.6, beyond it.
    EXPECT_THAT(around({30, 50}, 12), testing::Each(kRed));
    EXPECT_THAT(around({30, 50}, 16), testing::Each(kBackdrop));
    EXPECT_THAT(around({130, 50}, 24), testing::Each(kGreen));
    // The polygon's edge is 30 from its centre. The frame reaches outward from it, so 32 is still
    // blue and 36 is past it.
    EXPECT_THAT(around({130, 50}, 32), testing::Each(kBlue));
    EXPECT_THAT(around({130, 50}, 36), testing::Each(kBackdrop));
}

TEST_F(Drawing, AFrameAnimationLoopsInOrderRestoresAndShowsAFrameThatComesLate) {
    writeImage("red.png", Image(20, 20, kRed));
    writeImage("green.png", Image(20, 20, kGreen));
    const Rect rect{{}, {20, 20}};
    const std::vector frames{SpriteFrame::load("red.png", rect), SpriteFrame::load("green.png", rect),
                             SpriteFrame::load("absent.png", rect)};
    Sprite* sprite = show(at({50, 50}, spriteOf(Image(20, 20, kBlue))));
    sprite->runAction(Actions::animate(frames, 0.1F, 2, true));

    std::vector<Color4> seen;
    // Half a frame ahead, so that each sample falls in the middle of a frame's time and not on a
    // change.
    stepSeconds(0.05F);
    for (int step = 0; step < 7; ++step) {
        seen.push_back(pixelAt({50, 50}));
        stepSeconds(0.1F);
    }
    // The absent frame keeps its time but leaves the one before it on show, hence green twice.
    // After two loops the sprite gets back its own blue.
    EXPECT_THAT(seen, ElementsAre(kRed, kGreen, kGreen, kRed, kGreen, kGreen, kBlue));

    sprite->runAction(Actions::animate(frames, 0.1F));
    stepSeconds(1);
    // Without the last argument the sprite isn't restored and stays on the last frame that had a
    // picture.
    EXPECT_EQ(pixelAt({50, 50}), kGreen);

    // Frames that come while they play, each after its time, show late rather than never
    writeImage("blue.png", Image(20, 20, kBlue));
    // The action shares this vector instead of taking a copy, so frames filled in later reach it
    // while it plays.
    const auto arriving = std::make_shared<std::vector<SpriteFrame>>(3, SpriteFrame{nullptr, rect});
    sprite->runAction(Actions::animate(arriving, 0.1F));
    stepSeconds(0.15F);
    EXPECT_EQ(pixelAt({50, 50}), kGreen) << "none has come";
    (*arriving)[0] = frames[0];
    stepFrames();
    EXPECT_EQ(pixelAt({50, 50}), kRed);
    // Now in the third frame's time, with neither the second nor the third there, so the first
    // stays.
    stepSeconds(0.1F);
    EXPECT_EQ(pixelAt({50, 50}), kRed);
    (*arriving)[1] = SpriteFrame::load("blue.png", rect);
    stepFrames();
    EXPECT_EQ(pixelAt({50, 50}), kBlue);
}

TEST_F(Canvases, OneSpriteStampsManyTimesAndShowsOnlyAfterTheFrame) {
    View::get().setContentScale(2);
    const Ptr<Canvas> canvas = Canvas::create({40, 20});
    Sprite* brush = at({5, 15}, Sprite::create(Size{10, 10}, kRed.rgb()));
    canvas->stamp(*brush);
    // The first stamp must keep the colour and place that the brush had when it was stamped,
    // although both change before the frame.
    brush->setColor(kGreen.rgb());
    canvas->stamp(*at({35, 5}, brush));
    EXPECT_TRUE(canvas->read() == Image(80, 40));

    stepFrames();
    // Asked for after the frame, so the picture read next still has both stamps.
    canvas->clear({255, 255, 255, 0});
    const Image picture = canvas->read();
    EXPECT_THAT((std::vector{picture.pixel(0, 0), picture.pixel(79, 0), picture.pixel(0, 39), picture.pixel(79, 39)}),
                ElementsAre(kRed, kClear, kClear, kGreen));

    stepFrames();
    // Clearing with transparent white gives the same pixels as an untouched canvas: no white is
    // left in them.
    EXPECT_TRUE(canvas->read() == Image(80, 40));
    EXPECT_EQ(Canvas::create({0, 10}), nullptr);
    EXPECT_EQ(Canvas::create({1e6F, 10}), nullptr);
    // At 2 pixels to a point the width is exactly the longest side, and the added point makes two
    // rows too many for the area.
    EXPECT_EQ(Canvas::create({Image::kLongestSide / 2.0F, Image::kLargestArea / Image::kLongestSide / 2.0F + 1}),
              nullptr);  // sides that a texture takes, and a picture larger than may be read back
}

TEST_F(Canvases, APictureSavedAndDrawnBackIsUnchanged) {
    // An uneven scale: 101 * 2.4 = 242.4 pixels, so the size in points doesn't come to whole
    // pixels.
    View::get().setContentScale(2.4F);
    const Size size{101, 63};
    const Ptr<Canvas> canvas = Canvas::create(size);
    Sprite* smear = at({50, 30}, spriteOf(paintImage(200, 200, noise)));
    // Turning the noise mixes neighbouring pixels of unlike alpha, the values most easily changed
    // by rounding on the way to the file and back.
    smear->setRotation(20);
    canvas->stamp(*smear);
    stepFrames();
    const Image first = canvas->read();
    const std::string path = dataFolder() / "picture.png";
    ASSERT_TRUE(first.save(path));

    for (const Blend blend : {kBlendNormal, kBlendReplace}) {
        Sprite* saved = at(size.centre(), Sprite::create(path));
        saved->setBlend(blend);
        // Without this the normal blend would add the picture to the one already there, and partly
        // transparent pixels would grow denser.
        canvas->clear({255, 255, 255, 0});
        canvas->stamp(*saved);
        stepFrames();
        EXPECT_TRUE(canvas->read() == first);
    }
}

TEST_F(Canvases, ItsTextureOutlivesItAndIsUpright) {
    Canvas* canvas = Canvas::create({40, 40});
    canvas->stamp(*at({20, 20}, spriteOf(quarters())));
    // Covers x 0 to 20 and y 20 to 40, the red quarter. It must be stamped after the picture,
    // since it can erase only what is there.
    Sprite* eraser = at({10, 30}, Sprite::create(Size{20, 20}));
    eraser->setBlend(kBlendErase);
    canvas->stamp(*eraser);
    show(at({100, 50}, Sprite::create(canvas->texture())));
    // Nothing holds the canvas, so it goes when the frame ends, while the sprite keeps the
    // texture.
    stepFrames();
    EXPECT_THAT(around({100, 50}), ElementsAre(kBackdrop, kGreen, kBlue, kBackdrop));
}

TEST_F(Textures, AFileIsReadOnceUntilItIsRemovedAndSpritesKeepWhatTheyShow) {
    View::get().setContentScale(2);
    TextureCache& cache = TextureCache::get();
    writeImage("tile.png", Image(40, 20, kRed));
    Sprite* first = show(at({50, 50}, Sprite::create("tile.png")));
    EXPECT_EQ(first->contentSize(), (Size{20, 10}));

    writeImage("tile.png", Image(40, 20, kGreen));
    // The file has changed, but the cache still answers with the old texture, and finds it by the
    // full path as well as by the short name.
    EXPECT_EQ(cache.load(Files::resolve("tile.png")), first->texture());
    cache.remove("tile.png");
    show(at({100, 50}, Sprite::create("tile.png")));
    // Empties the cache only. Both sprites hold their textures and go on showing them.
    cache.removeAll();
    stepFrames();
    EXPECT_EQ(cache.find("tile.png"), nullptr);
    EXPECT_EQ(pixelAt({50, 50}), kRed);
    EXPECT_EQ(pixelAt({100, 50}), kGreen);
}

TEST_F(Textures, BackgroundLoadsCompleteInAFrameUnlessCancelled) {
    TextureCache& cache = TextureCache::get();
    writeImage("tile.png", quarters());
    writeImage("dropped.png", quarters());
    std::vector<Texture*> results;
    const auto note = [&](Texture* texture) { results.push_back(texture); };

    cache.loadInBackground("dropped.png", note);
    cache.cancelBackgroundLoads();
    for (const char* file : {"tile.png", "absent.png", "tile.png"}) {
        cache.loadInBackground(file, note);
    }
    // No callback runs inside the request itself, not even for a file that doesn't exist.
    EXPECT_THAT(results, testing::IsEmpty());
    ASSERT_TRUE(waitUntil([&] { return !cache.isLoadingInBackground(); }));
    Texture* tile = cache.find("tile.png");
    ASSERT_NE(tile, nullptr);
    // Both requests for the same file are answered together, ahead of the absent one asked for
    // between them. The cancelled one never calls back.
    EXPECT_THAT(results, ElementsAre(tile, tile, nullptr));
    EXPECT_EQ(cache.find("dropped.png"), nullptr);
}

}  // namespace
}  // namespace Engine
