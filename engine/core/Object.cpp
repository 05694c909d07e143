/*
 * Numbers each object from one shared counter.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
uint64_t g_nextInstanceId = 1;
}

detail::CloneContext* detail::CloneContext::active = nullptr;

Object::Object() : instanceId_(g_nextInstanceId++) {}
// A copy gets a fresh id, and its destroy flags start false whatever the source's were.
Object::Object(const Object&) : enable_shared_from_this(), instanceId_(g_nextInstanceId++) {}

}  // namespace engine
