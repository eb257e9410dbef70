/*
 * Loads the object types from JSON and answers lookups by id, type and property. Records arrive
 * through `DataController` and the parse functions, and `enter` then files a type in
 * `loadedTypes_` and its objects in `objects_`. A type with an `objectSrc` is known by name only
 * until `getSet` reads its file, which a lookup by id can bring about too. The records are shared,
 * so a size that `measure` fills in shows in every set, copy and query result that holds the same
 * object.
 */
#include "core/catalogue/RealWorldObjectMetaInfoStore.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/catalogue/CatalogueHelpers.h"
#include "core/data/CSJsonDictionary.h"
#include "core/data/DataController.h"
#include "core/util/FileUtils.h"

namespace ZanuApp::RealWorld {
namespace {

using Services::CSJsonDictionary;
using Services::DataController;
using Store = RealWorldObjectMetaInfoStore;
using Object = Store::Object;
using Type = Store::Type;

constexpr const char* kMainFile = "json/RealWorldObjectMetaInfo.json";

struct TextField {
    const char* key;
    // A pointer to member, so that one table serves both the parsing and the lookup by name.
    std::string Object::*member;
};

/// The texts that can be asked for by name. Each is its own key in the files too.
constexpr std::array kProperties{
    TextField{Store::property_objectId, &Object::objectId},
    TextField{Store::property_name, &Object::name},
    TextField{Store::property_text, &Object::text},
    TextField{Store::property_color, &Object::color},
    TextField{Store::property_colorcode, &Object::colorcode},
    TextField{Store::property_imageUri, &Object::imageUri},
    TextField{Store::property_shape, &Object::shape},
    TextField{Store::property_alphabet, &Object::alphabet},
    TextField{Store::property_senses, &Object::senses},
    TextField{Store::property_frameformat, &Object::frameformat},
};

int truncatedToInt(double number) {
    using Limits = std::numeric_limits<int>;
    // Casting a double beyond the range of int is undefined, so the number is clamped first: 3.9
    // becomes 3, and 1e12 becomes the largest int.
    return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

std::shared_ptr<Object> parseObject(const CSJsonDictionary& json) {
    auto object = std::make_shared<Object>();
    for (const TextField& field : kProperties) {
        (*object).*field.member = json.getItemStringValue(field.key);
    }
    object->endalphabet = json.getItemStringValue("endalphabet");
    object->phonic = json.getItemStringValue("phonic");
    object->rhyme = json.getItemStringValue("rhyme");
    object->audioId = json.getItemStringValue("audioId");
    object->w = json.getItemFloatValue("w", 0);
    object->h = json.getItemFloatValue("h", 0);
    object->noofframes = truncatedToInt(json.getItemDoubleValue(Store::property_noofframes, 1));
    object->attributes = readAttributes(json);
    return object;
}

/// A copy that holds each object as many times as `timesOf` says for its id.
template <class TimesOf>
std::optional<Type> copyOf(const std::shared_ptr<Type>& type, TimesOf timesOf) {
    if (!type) {
        return std::nullopt;
    }
    // `objectSrc` is not carried over and is empty in a copy.
    Type copy{.name = type->name, .suffix = type->suffix, .type = type->type};
    for (const std::shared_ptr<Object>& object : type->objectList) {
        // A count of 0 inserts nothing, so leaving out and repeating are one step. For a type
        // holding a, b, c and the wanted ids c, a, a, the copy holds a, a, c.
        copy.objectList.insert(copy.objectList.end(), timesOf(object->objectId), object);
    }
    return copy;
}

/// The objects may come from a type file read on its own; the catalogue is still read on its first use, whichever
/// operation that is.
void loadCatalogueFor(const Store::Objects& objects) {
    if (!objects.empty()) {
        Store::getInstance();
    }
}

// The test keeps references to both arguments, so it must not outlive them. A name outside
// `kProperties` reads as empty text and therefore matches each object when `value` is empty.
auto hasValue(const std::string& property, const std::string& value) {
    return [&](const Object& object) { return Store::getObjectProperty(&object, property) == value; };
}

}  // namespace

Store* Store::getInstance() {
    // The constructor runs `initialize`, so nothing called from there may come back to
    // `getInstance`: entering a local static again while it is being built is undefined.
    static Store store;
    return &store;
}

void Store::initialize() {
    const auto types =
        DataController::getInstance()->Request({.localPath = kMainFile}, parseRealWorldObjectMetaInfoJson);
    if (!types || types->empty()) {
        return;
    }
    // The old content goes only once the new list is known to hold something. The count and the
    // set of failures describe the old records, so they are reset with them.
    objects_.clear();
    loadedTypes_.clear();
    typeNames_.clear();
    measuredCount_ = 0;
    unmeasurable_.clear();
    for (const std::shared_ptr<Type>& type : *types) {
        typeNames_.push_back(type->name);
        // A type with an `objectSrc` leaves just its name here. `getSet` then misses it in
        // `loadedTypes_` and reads its file, and objects listed beside the `objectSrc` are
        // dropped.
        if (type->objectSrc.empty()) {
            enter(type);
        }
    }
}

void Store::enter(const std::shared_ptr<Type>& type) {
    // The key is the name written inside the file. It has to equal the name the type is asked for
    // by, or `getSet` would miss it next time and request the file again.
    loadedTypes_[type->name] = type;
    loadTypeObjectsToObjectMap(*type);
}

bool Store::loadTypeObjectsToObjectMap(const Type& type) {
    for (const std::shared_ptr<Object>& object : type.objectList) {
        // Of two objects with one id, even in different types, the one entered last is found.
        objects_[object->objectId] = object;
    }
    return true;
}

void Store::measure(const std::shared_ptr<Object>& object) {
    if (object->w >= 1 && object->h >= 1) {
        return;
    }
    // The set is checked first, so a picture that failed before is not looked for again. Such an
    // object takes the other branch, where a second insert changes nothing.
    if (!unmeasurable_.contains(object) && measureIfUnsized(object->imageUri, object->w, object->h)) {
        ++measuredCount_;
    } else {
        unmeasurable_.insert(object);
    }
}

std::shared_ptr<Object> Store::getObject(const std::string& objectId) {
    std::shared_ptr<Object> object = findIndexed(objectId);
    if (object) {
        measure(object);
    }
    return object;
}

std::shared_ptr<Object> Store::findIndexed(const std::string& objectId) {
    if (std::shared_ptr<Object> object = findRecord(objects_, objectId)) {
        return object;
    }
    std::string typeName;
    for (const std::string& name : typeNames_) {
        // One type name may start another, so the longest wins: with types `car` and `cartoon`,
        // the id `cartoon_1` is looked for in `cartoon`.
        if (name.size() > typeName.size() && objectId.starts_with(name)) {
            typeName = name;
        }
    }
    // `getSet` fills `objects_` when it loads the type, so the second lookup has to follow it. An
    // id that no type name starts gives null without a file being requested.
    return !typeName.empty() && getSet(typeName) ? findRecord(objects_, objectId) : nullptr;
}

std::shared_ptr<Type> Store::getSet(const std::string& typeName) {
    if (std::shared_ptr<Type> loaded = findRecord(loadedTypes_, typeName)) {
        return loaded;
    }
    std::shared_ptr<Type> type = getSetFromPath(typeName);
    // A failure is not remembered, so the next call requests the file again.
    if (type) {
        enter(type);
    }
    return type;
}

std::shared_ptr<Type> Store::getSetFromPath(const std::string& typeName) {
    // The name becomes part of a file path, so anything but a plain id is turned away before the
    // path is built.
    if (!Common::FileUtils::isPlainId(typeName)) {
        return nullptr;
    }
    return DataController::getInstance()->Request({.localPath = "json/objectMeta/" + typeName + ".json"},
                                                  parseRealWorldObjectMetaInfoSetJson);
}

std::string Store::getObjectTypeFromId(const std::string& objectId) {
    // Without an underscore `find` answers `npos` and `substr` gives the whole id: `cat_01` gives
    // `cat`, and `cat` stays `cat`.
    return objectId.substr(0, objectId.find('_'));
}

std::optional<Type> Store::getSetClone(const std::string& typeName) {
    return getSetWithoutObjectIds(typeName, {});
}

std::optional<Type> Store::getSetWithObjectIds(const std::string& typeName, const Texts& objectIds) {
    return copyOf(getSet(typeName), [&](const std::string& id) { return std::ranges::count(objectIds, id); });
}

std::optional<Type> Store::getSetWithoutObjectIds(const std::string& typeName, const Texts& objectIds) {
    return copyOf(getSet(typeName),
                  [&](const std::string& id) { return std::ranges::count(objectIds, id) > 0 ? 0 : 1; });
}

std::string Store::getObjectProperty(const std::string& objectId, const std::string& property) {
    return getObjectProperty(getObject(objectId).get(), property);
}

std::string Store::getObjectProperty(const Object* object, const std::string& property) {
    // `property` is a string, so the keys are compared by their text and not by pointer.
    const auto* const field = std::ranges::find(kProperties, property, &TextField::key);
    return object == nullptr || field == kProperties.end() ? std::string() : object->*field->member;
}

int Store::getObjectPropertyInt(const Object* object, const std::string& property) {
    return object != nullptr && property == property_noofframes ? object->noofframes : 1;
}

Store::Texts Store::getObjectPropertyValueSet(const Objects& objects, const std::string& property) {
    loadCatalogueFor(objects);
    Texts values;
    for (const std::shared_ptr<Object>& object : objects) {
        // A null entry, or an object without this text, reads as empty, so the result can hold one
        // empty value.
        std::string value = getObjectProperty(object.get(), property);
        if (std::ranges::find(values, value) == values.end()) {
            values.push_back(std::move(value));
        }
    }
    return values;
}

std::shared_ptr<Object> Store::queryObject(const Objects& objects, const std::string& property,
                                           const std::string& value) {
    loadCatalogueFor(objects);
    return firstRecordWhere(objects, hasValue(property, value));
}

Store::Objects Store::queryObjectAll(const Objects& objects, const std::string& property, const std::string& value) {
    loadCatalogueFor(objects);
    return recordsWhere(objects, hasValue(property, value));
}

bool Store::matchObjectOnProperties(const Object* object, const Object* other, const Texts& properties) {
    // A null `other` reads as empty texts and so matches an object whose listed properties are all
    // empty. A name outside `kProperties` is empty on both sides and counts as equal.
    return object != nullptr && !properties.empty() && std::ranges::all_of(properties, [&](const std::string& name) {
               return getObjectProperty(object, name) == getObjectProperty(other, name);
           });
}

std::shared_ptr<Schema::RealWorldTypeList> Store::parseRealWorldObjectMetaInfoJson(const CSJsonDictionary& json) {
    auto types = std::make_shared<Schema::RealWorldTypeList>();
    for (const CSJsonDictionary& entry : json.getArrayItems("typesList")) {
        // An entry of the main file has the layout of a type's own file, so one parser serves
        // both.
        types->push_back(parseRealWorldObjectMetaInfoSetJson(entry));
    }
    return types;
}

std::shared_ptr<Type> Store::parseRealWorldObjectMetaInfoSetJson(const CSJsonDictionary& json) {
    auto type = std::make_shared<Type>();
    type->name = json.getItemStringValue("name");
    type->suffix = json.getItemStringValue("suffix");
    type->type = json.getItemStringValue("type");
    type->objectSrc = json.getItemStringValue("objectSrc");
    for (const CSJsonDictionary& entry : json.getArrayItems("objectList")) {
        type->objectList.push_back(parseObject(entry));
    }
    return type;
}

}  // namespace ZanuApp::RealWorld
