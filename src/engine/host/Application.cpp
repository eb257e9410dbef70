/*
 * Keeps one pointer to the application constructed last; a destructor clears it unless a later one
 * has replaced it.
 */
#include "engine/host/Application.h"

namespace Engine {
namespace {

Application* currentApplication = nullptr;

}  // namespace

Application* Application::current() {
    return currentApplication;
}

Application::Application() {
    currentApplication = this;
}

Application::~Application() {
    if (currentApplication == this) {
        currentApplication = nullptr;
    }
}

}  // namespace Engine
