#pragma once

#include "engine/component.h"

#include <memory>
#include <string_view>

namespace zanto {

class Layout;

// Where in its parent a rectangle hangs, in shares of the parent's size. With `min` equal to `max` it hangs from a
// point; otherwise it stretches between them.
struct Anchor {
    Vec2 min{0.5f, 0.5f};
    Vec2 max{0.5f, 0.5f};

    static const Anchor Centre, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight;
    static const Anchor Fill, TopEdge, BottomEdge;
};

inline constexpr Anchor Anchor::Centre{};
inline constexpr Anchor Anchor::Top{{0.5f, 1}, {0.5f, 1}};
inline constexpr Anchor Anchor::Bottom{{0.5f, 0}, {0.5f, 0}};
inline constexpr Anchor Anchor::Left{{0, 0.5f}, {0, 0.5f}};
inline constexpr Anchor Anchor::Right{{1, 0.5f}, {1, 0.5f}};
inline constexpr Anchor Anchor::TopLeft{{0, 1}, {0, 1}};
inline constexpr Anchor Anchor::TopRight{{1, 1}, {1, 1}};
inline constexpr Anchor Anchor::BottomLeft{{0, 0}, {0, 0}};
inline constexpr Anchor Anchor::BottomRight{{1, 0}, {1, 0}};
inline constexpr Anchor Anchor::Fill{{0, 0}, {1, 1}};
inline constexpr Anchor Anchor::TopEdge{{0, 1}, {1, 1}};
inline constexpr Anchor Anchor::BottomEdge{{0, 0}, {1, 0}};

// A node's rectangle in its parent.
struct Place {
    Vec2 at;   // the pivot's offset from the anchor
    Vec2 size; // along a stretched axis, what is added to the anchors' span
    Anchor anchor;
    Vec2 pivot{0.5f, 0.5f}; // the point that is placed, turned and scaled about, in shares of the size
};

inline constexpr Place FillParent{.anchor = Anchor::Fill};

// An object of the scene: a named rectangle in a tree, carrying components. Later siblings draw over earlier ones. The
// root is the screen's rectangle, centred on the world's origin.
class Node {
public:
    Node(Scene& scene, Node* parent, std::string name, const Place& place);
    ~Node();

    // The tree
    const std::string& Name() const { return m_Name; }
    std::string Path() const;
    Scene& GetScene() const { return m_Scene; }
    Node* Parent() const { return m_Parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return m_Children; }
    Node& AddChild(std::string name, const Place& place = {});
    // The first node below this one whose path ends in `path` ("close", "options/close"), or null.
    Node* Find(std::string_view path) const;
    bool PathEndsWith(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // Keeps the node's place, not its position in the world.
    void SetParent(Node& parent);
    // Deactivates the node now; it and all below it are destroyed at the end of the frame.
    void Destroy();

    // Components
    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        BeginComponent();
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component);
        return *component;
    }
    template <class T>
    T* Get() const
    {
        for (const auto& component : m_Components) {
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }
    template <class T>
    T* GetInParents() const
    {
        T* found = Get<T>();
        return found || !m_Parent ? found : m_Parent->GetInParents<T>();
    }
    // Every T on this node and below it, active or not, in tree order.
    template <class T>
    std::vector<T*> GetAll() const
    {
        std::vector<T*> all;
        ForEachComponent([&](Component& component) {
            if (auto* found = dynamic_cast<T*>(&component))
                all.push_back(found);
        });
        return all;
    }

    // An inactive node hides and pauses everything below it.
    bool IsActive() const { return m_Active; }
    bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    // The anchored rectangle
    const Place& GetPlace() const { return m_Place; }
    void SetPlace(const Place& place);
    Vec2 Position() const { return m_Place.at; }
    void SetPosition(Vec2 position) { m_Place.at = position; }
    void SetX(float x) { m_Place.at.x = x; }
    void SetY(float y) { m_Place.at.y = y; }
    // The actual size, stretched or not.
    Vec2 Size() const;
    void SetSize(Vec2 size);
    Vec2 Scale() const { return m_Scale; }
    void SetScale(Vec2 scale) { m_Scale = scale; }
    void SetScale(float scale) { m_Scale = {scale, scale}; }
    // Degrees, counter-clockwise; it reads back as it was written.
    float Rotation() const { return m_Rotation; }
    void SetRotation(float degrees) { m_Rotation = degrees; }

    // Local space has its origin at the pivot.
    Rect LocalRect() const { return LocalRect(Size()); }
    Rect LocalRect(Vec2 size) const { return {-m_Place.pivot * size, size - m_Place.pivot * size}; }
    Vec2 SizeWithin(Vec2 parentSize) const
    {
        return (m_Place.anchor.max - m_Place.anchor.min) * parentSize + m_Place.size;
    }
    Transform ToParent(const Rect& parentRect) const;
    Transform ToWorld() const;
    Vec2 WorldPosition() const { return ToWorld().origin; }
    void SetWorldPosition(Vec2 position);
    Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

    // The components that drawing and touch look for on every node; null when the node has none.
    struct Roles {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;
        Raycaster* raycaster = nullptr;
        CanvasGroup* group = nullptr;
        class Control* control = nullptr;
        Layout* layout = nullptr;
        bool clips = false; // what lies below is neither drawn nor touched outside this rectangle
        // Nothing below reaches far beyond this rectangle, so all of it is passed over while that is far off the
        // screen: a city block among thirty, say.
        bool staysNear = false;
    };
    Roles roles;

private:
    friend class Scene;

    void BeginComponent();
    void Adopt(Component* component);
    void ForEachComponent(const std::function<void(Component&)>& visit) const;
    void RefreshActive();
    void InvalidateLayout() const;
    std::unique_ptr<Node> Detach();

    Place m_Place;
    Vec2 m_Scale{1, 1};
    float m_Rotation = 0;
    bool m_Active = true;
    bool m_ActiveInHierarchy = true;
    std::vector<std::unique_ptr<Node>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    Scene& m_Scene;
    Node* m_Parent;
    std::string m_Name;
};

} // namespace zanto
