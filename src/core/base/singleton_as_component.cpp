/*
 * Supplies the untemplated half of Instance(), which first has DestroyDuplicates clear several
 * registered components, then has MakeNode add a root child named after the class.
 */
#include "core/base/singleton_as_component.h"

#include "engine/base/log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace zanto::singleton_detail {
namespace {

std::string ClassName(const std::type_info& type)
{
    // The demangler allocates with malloc, hence free, and yields null on failure.
    const std::unique_ptr<char, void (*)(void*)> spelled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
    const std::string qualified = spelled ? spelled.get() : type.name();
    // "zanto::Foo" gives "Foo"; without a colon, npos + 1 wraps to 0 and keeps everything.
    return qualified.substr(qualified.rfind(':') + 1);
}

} // namespace

Node& MakeNode(const std::type_info& type)
{
    return Scene::Current().Root().AddChild(ClassName(type));
}

void DestroyDuplicates(const std::vector<Component*>& duplicates, const std::type_info& type)
{
    Log::Error("You have more than one {} in the sceme. You only need 1, it's a singleton!", ClassName(type));
    // Instance() has already emptied m_Instances into this list, so destructors erasing themselves
    // there can't disturb the loop.
    for (Component* duplicate : duplicates)
        duplicate->GetNode().Destroy();
}

} // namespace zanto::singleton_detail
