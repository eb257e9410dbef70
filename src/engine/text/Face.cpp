/*
 * Opens a font file twice, in FreeType for outlines and in HarfBuzz for shaping, and keeps one
 * `Face` for each path and index.
 */
#include "engine/text/Face.h"

#include <map>
#include <optional>

#include "engine/base/Immortal.h"

namespace Engine {
namespace {

FT_Library library() {
    static FT_Library handle = nullptr;
    if (!handle) {
        FT_Init_FreeType(&handle);
    }
    return handle;
}

std::optional<Face> load(const std::string& path, int index) {
    FT_Face outlines = nullptr;
    if (FT_New_Face(library(), path.c_str(), index, &outlines) != 0) {
        return std::nullopt;
    }
    if (!FT_IS_SCALABLE(outlines) || !FT_IS_SFNT(outlines)) {
        FT_Done_Face(outlines);
        return std::nullopt;
    }
    hb_blob_t* bytes = hb_blob_create_from_file(path.c_str());
    hb_face_t* tables = hb_face_create(bytes, index);
    hb_font_t* shaper = hb_font_create(tables);
    // The font keeps a reference to its face, and the face to its blob, so only the local
    // references end here.
    hb_face_destroy(tables);
    hb_blob_destroy(bytes);
    return Face(outlines, shaper);
}

}  // namespace

const Face* Face::open(const std::string& path, int index) {
    static Immortal<std::map<std::pair<std::string, int>, std::optional<Face>>> faces;
    std::optional<Face>& face = (*faces)[{path, index}];
    // A failed load leaves the entry empty, so the next call tries the file again.
    if (!face) {
        face = load(path, index);
    }
    return face ? &*face : nullptr;
}

}  // namespace Engine
