/*
 * Keeps the tree of nodes and tells components when they go live or stop being live. A change of
 * activity runs down the tree through RefreshActive, which has each component compare its state in
 * RefreshLife and call its hooks only on a change. New components and destroyed nodes are merely
 * queued on the scene, which creates or frees them between the phases of a frame. Sizes and
 * transforms are worked out from the parents on each call, so nothing cached has to be refreshed
 * when an ancestor moves.
 */
#include "engine/node.h"

#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/widgets/layout.h"

#include <cassert>

namespace zanto {
namespace {

// Node::Add hands the node to the component's constructor through this, so that no class has to pass it along.
Node* g_NodeUnderConstruction = nullptr;

Routine CallAfter(float seconds, std::function<void()> call)
{
    co_await Seconds(seconds);
    call();
}

} // namespace

// Taking the pointer also clears it, so a component made without Node::Add finds null and trips
// the assert.
Component::Component() : m_Node(std::exchange(g_NodeUnderConstruction, nullptr))
{
    assert(m_Node && "components are made by Node::Add");
}

Component::~Component() = default;

void Component::SetEnabled(bool enabled)
{
    m_Enabled = enabled;
    RefreshLife();
}

bool Component::IsActiveAndEnabled() const
{
    return m_Enabled && m_Node->IsActiveInHierarchy();
}

RoutineHandle Component::Start(Routine routine)
{
    // A doomed component gets an empty handle and the routine's body never begins, so OnDestroy
    // cannot leave a routine behind.
    return m_Doomed ? RoutineHandle{} : m_Node->GetScene().GetScheduler().Start(*this, std::move(routine));
}

RoutineHandle Component::After(float seconds, std::function<void()> call)
{
    return Start(CallAfter(seconds, std::move(call)));
}

void Component::StopRoutines()
{
    m_Node->GetScene().GetScheduler().StopAll(*this);
}

// A component that does not override this gets here once, and Scene::GiveFrames then drops it from
// the frame loop.
void Component::OnFrame(float)
{
    m_WantsFrames = false;
}

void Component::RefreshLife()
{
    const bool live = m_Created && !m_Doomed && IsActiveAndEnabled();
    if (live == m_Live)
        return;
    // Set before the hooks run, so that a hook which switches the component again is compared with
    // the new state.
    m_Live = live;
    if (!live) {
        OnDisable();
        return;
    }
    // The flag stays set while the component is queued or in the loop, so switching it off and on
    // between frames does not enter it twice.
    if (m_WantsFrames && !std::exchange(m_InFrameLoop, true))
        m_Node->GetScene().m_Joining.push_back(this);
    OnEnable();
}

Node::Node(Scene& scene, Node* parent, std::string name, const Place& place)
    : m_Place(place), m_ActiveInHierarchy(!parent || parent->m_ActiveInHierarchy), m_Scene(scene), m_Parent(parent),
      m_Name(std::move(name))
{
}

Node::~Node() = default;

std::string Node::Path() const
{
    return m_Parent && m_Parent->m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

Node& Node::AddChild(std::string name, const Place& place)
{
    Node& child = *m_Children.emplace_back(std::make_unique<Node>(m_Scene, this, std::move(name), place));
    child.InvalidateLayout();
    return child;
}

bool Node::PathEndsWith(std::string_view path) const
{
    if (!path.ends_with(m_Name))
        return false;
    // For "options/close" a node named "close" leaves "options/", and its parent must match
    // "options". For "disclose" it leaves "dis", which has no slash, so it fails.
    path.remove_suffix(m_Name.size());
    return path.empty() || (path.ends_with('/') && m_Parent && m_Parent->PathEndsWith(path.substr(0, path.size() - 1)));
}

Node* Node::Find(std::string_view path) const
{
    for (const auto& child : m_Children) {
        if (Node* found = child->PathEndsWith(path) ? child.get() : child->Find(path))
            return found;
    }
    return nullptr;
}

int Node::SiblingIndex() const
{
    if (!m_Parent)
        return 0;
    const auto& siblings = m_Parent->m_Children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index)
{
    // The index counts places once the node is out: in A, B, C, moving A to 1 gives B, A, C. The
    // clamp lets SetAsLastSibling pass the full count.
    auto self = Detach();
    auto& siblings = m_Parent->m_Children;
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void Node::SetAsLastSibling()
{
    SetSiblingIndex(static_cast<int>(m_Parent->m_Children.size()));
}

void Node::SetParent(Node& parent)
{
    // Detach marks the old parent's layout stale while m_Parent still points there; the call below
    // does so for the new one.
    auto self = Detach();
    parent.m_Children.push_back(std::move(self));
    m_Parent = &parent;
    InvalidateLayout();
    RefreshActive();
}

std::unique_ptr<Node> Node::Detach()
{
    // Leaves m_Parent as it was, which SetSiblingIndex relies on. Whoever drops the returned
    // pointer destroys the node and all below it.
    InvalidateLayout();
    const auto place = m_Parent->m_Children.begin() + SiblingIndex();
    auto self = std::move(*place);
    m_Parent->m_Children.erase(place);
    return self;
}

void Node::Destroy()
{
    SetActive(false);
    if (std::ranges::count(m_Scene.m_Doomed, this) == 0)
        m_Scene.m_Doomed.push_back(this);
}

void Node::BeginComponent()
{
    g_NodeUnderConstruction = this;
}

void Node::Adopt(Component* component)
{
    m_Components.emplace_back(component);
    component->m_Serial = m_Scene.m_NextSerial++;
    m_Scene.m_Uncreated.push_back(component);
}

// By index, here and below: a component's hook may add to the lists being walked.
void Node::ForEachComponent(const std::function<void(Component&)>& visit) const
{
    for (std::size_t i = 0; i < m_Components.size(); ++i)
        visit(*m_Components[i]);
    for (std::size_t i = 0; i < m_Children.size(); ++i)
        m_Children[i]->ForEachComponent(visit);
}

void Node::SetActive(bool active)
{
    if (active == m_Active)
        return;
    m_Active = active;
    InvalidateLayout();
    RefreshActive();
}

void Node::RefreshActive()
{
    // Where the combined state stays the same the walk ends: activating a child of an inactive
    // parent reaches no component.
    const bool active = m_Active && (!m_Parent || m_Parent->m_ActiveInHierarchy);
    if (active == m_ActiveInHierarchy)
        return;
    m_ActiveInHierarchy = active;
    for (std::size_t i = 0; i < m_Components.size(); ++i)
        m_Components[i]->RefreshLife();
    for (std::size_t i = 0; i < m_Children.size(); ++i)
        m_Children[i]->RefreshActive();
}

void Node::InvalidateLayout() const
{
    if (m_Parent && m_Parent->roles.layout)
        m_Parent->roles.layout->Invalidate();
}

void Node::SetPlace(const Place& place)
{
    const bool resized = place.size != m_Place.size;
    m_Place = place;
    if (resized)
        InvalidateLayout();
}

Vec2 Node::Size() const
{
    return m_Place.anchor.min == m_Place.anchor.max || !m_Parent ? m_Place.size : SizeWithin(m_Parent->Size());
}

void Node::SetSize(Vec2 size)
{
    Place place = m_Place;
    // The difference is the anchors' span. With Anchor::Fill in a parent 800 wide and a stored
    // width of 0, asking for 700 stores 700 - 800 = -100.
    place.size = size - (Size() - m_Place.size);
    SetPlace(place);
}

Transform Node::ToParent(const Rect& parentRect) const
{
    const Anchor& anchor = m_Place.anchor;
    const Vec2 origin = parentRect.At(anchor.min + (anchor.max - anchor.min) * m_Place.pivot) + m_Place.at;
    const Vec2 x = m_Rotation == 0 ? Vec2{1, 0} : Vec2::FromDegrees(m_Rotation);
    return {x * m_Scale.x, Vec2{-x.y, x.x} * m_Scale.y, origin};
}

Transform Node::ToWorld() const
{
    return m_Parent ? m_Parent->ToWorld() * ToParent(m_Parent->LocalRect()) : Transform{};
}

void Node::SetWorldPosition(Vec2 position)
{
    // Shifts the offset by the gap between target and present origin, both in the parent's space,
    // so anchor, turn and scale stay as they are. Needs a parent.
    m_Place.at += m_Parent->ToWorld().Inverse()(position) - ToParent(m_Parent->LocalRect()).origin;
}

} // namespace zanto
