#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/catalogue/RealWorldObjectSchema.h"

namespace ZanuApp::Services {
class CSJsonDictionary;
}

namespace ZanuApp::RealWorld {

/// The catalogue of real-world objects, grouped into types. The main file lists every type; a type's objects stand
/// there too, or in a file of their own that is read when they are first needed.
///
/// An object that its file gives no size is measured only when it is used: `getObject` does so, and a caller of the
/// others calls `measure`. Until then its `w` and `h` stay as the file gave them, below 1, in the objects of `getSet`,
/// of the copies and of the queries alike.
class RealWorldObjectMetaInfoStore {
public:
    using Object = Schema::RealWorldObjectSchema;
    using Objects = Schema::RealWorldObjectList;
    using Type = Schema::RealWorldTypeSchema;
    using Texts = std::vector<std::string>;

    static constexpr const char* property_objectId = "objectId";
    static constexpr const char* property_name = "name";
    static constexpr const char* property_text = "text";
    static constexpr const char* property_color = "color";
    static constexpr const char* property_colorcode = "colorcode";
    static constexpr const char* property_imageUri = "imageUri";
    static constexpr const char* property_shape = "shape";
    static constexpr const char* property_alphabet = "alphabet";
    static constexpr const char* property_senses = "senses";
    static constexpr const char* property_noofframes = "noofframes";
    static constexpr const char* property_frameformat = "frameformat";

    static RealWorldObjectMetaInfoStore* getInstance();

    RealWorldObjectMetaInfoStore() { initialize(); }

    /// Takes in the main file. One that is missing or lists no types changes nothing.
    void initialize();
    bool loadTypeObjectsToObjectMap(const Type& type);
    /// How many objects had to be measured because their file gave no size.
    int getNumberOfSpritesWithoutSize() const { return measuredCount_; }
    /// Gives an object that its file left unsized the size of its image, read from the image's header. Objects are
    /// measured only when they are used, so that a type of many large pictures costs nothing for those never shown.
    void measure(const std::shared_ptr<Object>& object);

    /// Null when unknown. An id that is not loaded yet is looked for in the type with the longest name that starts it.
    /// The object is measured.
    std::shared_ptr<Object> getObject(const std::string& objectId);
    /// Its objects are not measured: see `measure`.
    std::shared_ptr<Type> getSet(const std::string& typeName);
    /// Reads a type's own file without entering it in the catalogue.
    static std::shared_ptr<Type> getSetFromPath(const std::string& typeName);
    /// What comes before the first underscore.
    static std::string getObjectTypeFromId(const std::string& objectId);

    // Copies of a type, in its own order; nothing for an unknown type.
    std::optional<Type> getSetClone(const std::string& typeName);
    /// An id listed twice gives its object twice.
    std::optional<Type> getSetWithObjectIds(const std::string& typeName, const Texts& objectIds);
    std::optional<Type> getSetWithoutObjectIds(const std::string& typeName, const Texts& objectIds);

    /// Empty for no object, and for any name but those of the text properties above.
    std::string getObjectProperty(const std::string& objectId, const std::string& property);
    static std::string getObjectProperty(const Object* object, const std::string& property);
    /// Knows only the number of frames; anything else reads 1.
    static int getObjectPropertyInt(const Object* object, const std::string& property);
    /// The distinct values, in order of first appearance.
    static Texts getObjectPropertyValueSet(const Objects& objects, const std::string& property);
    static std::shared_ptr<Object> queryObject(const Objects& objects, const std::string& property,
                                               const std::string& value);
    static Objects queryObjectAll(const Objects& objects, const std::string& property, const std::string& value);
    /// False for a null `object` and for no properties.
    static bool matchObjectOnProperties(const Object* object, const Object* other, const Texts& properties);

    static std::shared_ptr<Schema::RealWorldTypeList> parseRealWorldObjectMetaInfoJson(
        const Services::CSJsonDictionary& json);
    static std::shared_ptr<Type> parseRealWorldObjectMetaInfoSetJson(const Services::CSJsonDictionary& json);

private:
    void enter(const std::shared_ptr<Type>& type);
    std::shared_ptr<Object> findIndexed(const std::string& objectId);

    std::map<std::string, std::shared_ptr<Object>> objects_;
    std::map<std::string, std::shared_ptr<Type>> loadedTypes_;
    Texts typeNames_;
    int measuredCount_ = 0;
    /// Those whose image could not be measured, so that it is looked for and logged once.
    std::set<std::shared_ptr<Object>> unmeasurable_;
};

}  // namespace ZanuApp::RealWorld
