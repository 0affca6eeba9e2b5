/*
 * Drives one frame of a scene and the lives of its components. A component goes from the uncreated
 * list through OnCreate to being live, then through the joining list to its first frame and into
 * the frame loop. The lists hold plain pointers while the nodes own the components, so a doomed
 * node is cleared from them before it is freed.
 */
#include "engine/scene.h"

#include "engine/scheduler.h"
#include "engine/widgets/layout.h"

namespace zanto {
namespace {

Scene* g_CurrentScene = nullptr;

} // namespace

Scene::Scene(Vec2 size)
    : m_Scheduler(std::make_unique<Scheduler>()),
      m_Root(std::make_unique<Node>(*this, nullptr, "", Place{.size = size}))
{
    g_CurrentScene = this;
}

Scene::~Scene()
{
    // Every component hears of the end while all the others are still there.
    Retire(*m_Root);
    // Routines end while the components they may refer to still exist; the tree goes after them.
    m_Scheduler->StopEverything();
    m_Cameras.clear();
    m_Canvases.clear();
    m_Root.reset();
    g_CurrentScene = nullptr;
}

Scene& Scene::Current()
{
    return *g_CurrentScene;
}

void Scene::RunFrame(float dt)
{
    GiveFirstFrames();
    GiveFrames(dt);
    // Components added in one phase are created before the next. Layouts settle before the
    // end-of-frame routines, and again afterwards because those routines and the destruction can
    // make more of them stale.
    CreatePending();
    m_Scheduler->ResumeDue();
    CreatePending();
    UpdateLayouts();
    m_Scheduler->ResumeAtEndOfFrame();
    DestroyDoomed();
    UpdateLayouts();
}

void Scene::CreatePending()
{
    while (!m_Uncreated.empty()) {
        // The batch is taken out first, since OnCreate may add components, which form the next
        // batch. All of a batch are created before one of them is enabled.
        const auto batch = std::exchange(m_Uncreated, {});
        for (Component* component : batch)
            component->OnCreate();
        for (Component* component : batch) {
            component->m_Created = true;
            component->RefreshLife();
        }
    }
}

void Scene::GiveFirstFrames()
{
    constexpr auto serial = [](const Component* component) { return component->m_Serial; };
    for (CreatePending(); !m_Joining.empty(); CreatePending()) {
        const auto joined = m_FrameLoop.insert(m_FrameLoop.end(), m_Joining.begin(), m_Joining.end());
        m_Joining.clear();
        std::ranges::sort(joined, m_FrameLoop.end(), {}, serial);
        for (Component* component : std::ranges::subrange(joined, m_FrameLoop.end())) {
            if (component->m_Live && !std::exchange(component->m_HadFirstFrame, true))
                component->OnFirstFrame();
            // One that was switched off before its turn must join again to get its first frame.
            component->m_InFrameLoop = component->m_HadFirstFrame || component->m_Live;
        }
        // Kept as an index because the erase may invalidate the iterator. Both runs are sorted by
        // now, so serials 1, 4 and 2, 3 merge into 1, 2, 3, 4.
        const auto index = joined - m_FrameLoop.begin();
        m_FrameLoop.erase(std::remove_if(joined, m_FrameLoop.end(), [](Component* c) { return !c->m_HadFirstFrame; }),
                          m_FrameLoop.end());
        std::ranges::inplace_merge(m_FrameLoop, m_FrameLoop.begin() + index, {}, serial);
    }
}

void Scene::GiveFrames(float dt)
{
    // OnFrame runs inside the predicate, so the loop must not be altered meanwhile; components
    // that go live wait in m_Joining.
    std::erase_if(m_FrameLoop, [dt](Component* component) {
        if (component->m_Live)
            component->OnFrame(dt);
        component->m_InFrameLoop = component->m_Live && component->m_WantsFrames;
        return !component->m_InFrameLoop;
    });
}

void Scene::UpdateLayouts()
{
    while (!m_StaleLayouts.empty()) {
        Layout* layout = m_StaleLayouts.back();
        // Taken off before the update, so that a layout made stale again meanwhile can be queued
        // anew.
        m_StaleLayouts.pop_back();
        layout->Update();
    }
}

void Scene::DestroyDoomed()
{
    while (!m_Doomed.empty()) {
        Node* node = m_Doomed.back();
        Retire(*node);
        const auto isGone = [](const Component* component) { return component->m_Doomed; };
        for (auto* list : {&m_Uncreated, &m_Joining, &m_FrameLoop})
            std::erase_if(*list, isGone);
        std::erase_if(m_StaleLayouts, isGone);
        node->ForEachComponent([this](const Component& component) { m_Scheduler->StopAll(component); });
        // Drops the node and any doomed node below it, since Detach's discarded result frees them
        // all together.
        std::erase_if(m_Doomed, [node](const Node* other) {
            while (other && other != node)
                other = other->Parent();
            return other != nullptr;
        });
        node->Detach();
    }
}

void Scene::Retire(Node& node)
{
    node.ForEachComponent([](Component& component) {
        component.m_Doomed = true;
        component.RefreshLife();
    });
    node.ForEachComponent([](Component& component) {
        if (component.m_Created)
            component.OnDestroy();
    });
}

void Scene::Pause(bool paused)
{
    m_Root->ForEachComponent([paused](Component& component) {
        if (component.m_Live)
            component.OnPause(paused);
    });
}

void Scene::Quit()
{
    m_Root->ForEachComponent([](Component& component) {
        if (component.m_Live)
            component.OnQuit();
    });
}

} // namespace zanto
