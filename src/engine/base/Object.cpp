#include "engine/base/Object.h"

#include <limits>
#include <vector>

#include "engine/base/Immortal.h"

namespace Engine {
namespace {

// A destructor may lend its object to code that holds it for a moment. That must not destroy it a second time.
constexpr int kDyingReferences = std::numeric_limits<int>::max() / 2;

int liveObjects = 0;

std::vector<Object*>& pooledObjects() {
    static Immortal<std::vector<Object*>> objects;
    return *objects;
}

}  // namespace

Object::Object() {
    ++liveObjects;
}

Object::~Object() {
    --liveObjects;
}

int Object::liveCount() {
    return liveObjects;
}

void Object::release() {
    if (--references_ == 0) {
        references_ = kDyingReferences;
        lifeSign_.reset();
        delete this;
    }
}

std::weak_ptr<void> Object::lifeSign() {
    if (!lifeSign_ && references_ < kDyingReferences) {
        lifeSign_ = std::make_shared<char>();
    }
    return lifeSign_;
}

void ReleasePool::add(Object* object) {
    pooledObjects().push_back(object);
}

void ReleasePool::drain() {
    while (!pooledObjects().empty()) {  // destructors may create objects
        for (Object* object : std::exchange(pooledObjects(), {})) {
            object->release();
        }
    }
}

}  // namespace Engine
