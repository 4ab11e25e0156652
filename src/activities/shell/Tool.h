#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

class Stage;
class ToolShelf;
struct ToolDef;

// A tool the player picks up from the strip, drags and lets go of. An activity writes
// one small class per tool (or per family of alike tools) and binds it to its row of the
// tool table; the scene then holds one Tool* while a touch lasts and a touch move is one
// call. The ToolShelf gives the tool its sprite when it builds the row's page.
class Tool {
public:
    // What the search for the touched tool does after lift(): stop, or go on testing the
    // later tools of the page, any of which then takes the touch over.
    enum class Lift { Taken, TakenLookOn };

    explicit Tool(int row) : m_row(row) {}
    virtual ~Tool() = default;
    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;

    // Its row in the activity's table, the row itself and its picture (null until built).
    int row() const { return m_row; }
    const ToolDef& def() const { return *m_def; }
    engine::Sprite* sprite() const { return m_sprite; }

    // The node a touch must begin on to pick the tool up: its picture unless said.
    virtual const engine::Node* grip() const;
    // The touch began on the grip (page in view): pick-up sounds and effects.
    virtual Lift lift(const engine::Vec2& p) = 0;
    // The touch moved while the tool is held.
    virtual void drag(const engine::Vec2& p) = 0;
    // The touch ended or was cancelled: the tool goes back (putBack() or its own way).
    virtual void release() = 0;

protected:
    const Stage& stage() const { return *m_stage; }
    // The picture while held / on the strip (nothing when the row has one picture only).
    void showHeld() const;
    void showOnStrip() const;
    // On its page at z-order z; raiseForDrag: above the other tools (the shelf's drag z).
    void raise(int z) const;
    void raiseForDrag() const { raise(m_dragZ); }
    // Home: its strip picture, its home point and the row's put-back z-order.
    void putBack() const;

private:
    friend class ToolShelf;
    int m_row;
    const ToolDef* m_def = nullptr;
    const Stage* m_stage = nullptr;
    engine::Sprite* m_sprite = nullptr;
    int m_dragZ = 500;
};
