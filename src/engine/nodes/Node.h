#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/nodes/NodeTimers.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class CustomDrawing;
class GridBase;

// A scene-graph node: transform, children and lifecycle. Actions and timers are kept by
// the engine's action manager and scheduler; the node only forwards to them.
//
// Geometry: a node's position is where its anchor point (0..1 of its content size) sits
// in the parent's space. Node-to-parent = translate(position) · rotate(-rotation) ·
// scale(sx, sy) · translate(-anchor · contentSize). With `ignoreAnchorPointForPosition`
// the position names the bottom-left corner instead (as for full-screen layers) while
// the anchor stays the centre of scaling and rotation.
//
// Ownership: a parent retains its children. Removing a child with cleanup stops its
// actions and timers. A node may remove itself (or be removed) from inside its own
// callbacks: it lives until the callback returns.
class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();

    // --- hierarchy -------------------------------------------------------------------
    // Children are kept in drawing order: by z-order, then by insertion. Adding a child
    // that already has a parent is refused (and logged).
    void addChild(Node* child);
    void addChild(Node* child, int z);
    virtual void addChild(Node* child, int z, int tag);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    // The first child with the tag; null when none.
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return m_children; }
    std::size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }
    // Moves the child behind the others of its new z-order, as if added last.
    void reorderChild(Node* child, int z);
    int getZOrder() const { return m_zOrder; }
    // Re-sorts the node among its siblings.
    void setZOrder(int z);
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // --- transform -------------------------------------------------------------------
    const Vec2& getPosition() const { return m_position; }
    void setPosition(const Vec2& p) { m_position = p; }
    void setPosition(float x, float y) { m_position = {x, y}; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPositionX(float x) { m_position.x = x; }
    void setPositionY(float y) { m_position.y = y; }
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    void setAnchorPoint(const Vec2& a) { m_anchorPoint = a; }
    Vec2 getAnchorPointInPoints() const {
        return {m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height};
    }
    const Size& getContentSize() const { return m_contentSize; }
    virtual void setContentSize(const Size& size) { m_contentSize = size; }
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }
    void setIgnoreAnchorPointForPosition(bool ignore) { m_ignoreAnchorPointForPosition = ignore; }
    // = scaleX.
    float getScale() const { return m_scaleX; }
    void setScale(float s) { m_scaleX = m_scaleY = s; }
    void setScale(float sx, float sy) {
        m_scaleX = sx;
        m_scaleY = sy;
    }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    void setScaleX(float s) { m_scaleX = s; }
    void setScaleY(float s) { m_scaleY = s; }
    // Degrees, clockwise.
    float getRotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }

    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverted(); }
    Vec2 convertToNodeSpace(const Vec2& world) const;
    Vec2 convertToWorldSpace(const Vec2& local) const;
    // The axis-aligned box of (0, 0, w, h) under nodeToParentTransform, in the parent's
    // space. Hidden nodes keep their box.
    Rect boundingBox() const;
    // The same box in world (window) coordinates.
    Rect worldBoundingBox() const;

    // --- look ------------------------------------------------------------------------
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    std::uint8_t getOpacity() const { return m_opacity; }
    virtual void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    const Color3B& getColor() const { return m_color; }
    virtual void setColor(const Color3B& color) { m_color = color; }

    // --- grid effect -----------------------------------------------------------------
    // The grid a grid effect draws the node's picture through while it is active; null
    // for a node that never had one. The node keeps a reference; grid actions set it.
    GridBase* getGrid() const { return m_grid.get(); }
    void setGrid(GridBase* grid);

    // --- lifecycle -------------------------------------------------------------------
    // Called when the node (through its scene) becomes part of the running scene, and
    // when it leaves it. Overrides must call the base.
    virtual void onEnter();
    virtual void onExit();
    // Stops the actions and timers of the node and of its children.
    virtual void cleanup();
    bool isRunning() const { return m_running; }

    // --- actions ---------------------------------------------------------------------
    // Returns `action`. It takes its first step in the next frame; while the node is not
    // in the running scene it waits.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    unsigned numberOfRunningActions() const;

    // --- timers ----------------------------------------------------------------------
    // Keys name the callback, so unschedule can find it; scheduling an existing key again
    // updates its interval. Timers of a node outside the running scene wait.
    void schedule(const std::string& key, std::function<void(float)> callback, float interval = 0.f,
                  unsigned repeat = kRepeatForever, float delay = 0.f);
    void scheduleOnce(const std::string& key, std::function<void(float)> callback, float delay);
    void unschedule(const std::string& key);
    void unscheduleAllSelectors();
    bool isScheduled(const std::string& key) const;
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }

    // Stops the node's timers and actions from advancing, or lets them go on.
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // --- drawing ---------------------------------------------------------------------
    // What a renderer draws for the node itself, besides its children. Set once by the
    // constructor of the engine class that draws it (subclasses inherit it), so drawing a
    // tree asks each node with a load, not a cast.
    enum class DrawKind : std::uint8_t {
        None,           // only its children
        Sprite,         // a Sprite: static_cast<const Sprite&> is safe
        LayerColor,     // a LayerColor
        ParticleSystem, // a ParticleSystem
        Custom,         // draws itself and its children through customDrawing()
    };
    DrawKind drawKind() const { return m_drawKind; }
    // Whether the node's opacity and colour carry on to its children (menus and menu
    // items, so that fading or tinting a button fades or tints its pictures).
    bool passesLookOn() const { return m_passesLookOn; }
    // The node's own drawing when drawKind() is Custom (a scene transition); null otherwise.
    CustomDrawing* customDrawing() const { return m_customDrawing; }

    // --- identity --------------------------------------------------------------------
    // The engine class name ("Node", "Sprite", ...), for the journal's tree dump.
    virtual const char* typeName() const { return "Node"; }
    // The game's class name where it has one (game classes override); empty otherwise.
    virtual std::string className() const { return {}; }

protected:
    Node();
    ~Node() override;

    // For the constructors of the drawing classes.
    void setDrawKind(DrawKind kind) { m_drawKind = kind; }
    void setPassesLookOn(bool passes) { m_passesLookOn = passes; }
    // `self` is this node; makes its drawKind() Custom.
    void setCustomDrawing(CustomDrawing* self) {
        m_customDrawing = self;
        m_drawKind = self ? DrawKind::Custom : DrawKind::None;
    }

private:
    void insertChild(Node* child);
    void detachChild(std::size_t index, bool cleanup);

    Node* m_parent = nullptr;
    std::vector<Node*> m_children;

    Vec2 m_position;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
    float m_rotation = 0.f;

    int m_zOrder = 0;
    int m_tag = kInvalidTag;
    // Insertion stamp, so equal z-orders keep the order children were added in.
    std::uint32_t m_orderOfArrival = 0;
    std::uint32_t m_nextArrival = 0;

    Color3B m_color;
    RefPtr<GridBase> m_grid;
    CustomDrawing* m_customDrawing = nullptr;
    std::uint8_t m_opacity = 255;
    DrawKind m_drawKind = DrawKind::None;
    bool m_passesLookOn = false;
    bool m_visible = true;
    bool m_running = false;
    bool m_ignoreAnchorPointForPosition = false;
};

} // namespace engine
