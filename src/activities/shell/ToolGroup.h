#pragma once

class ToolShelf;

// A group of an activity's tools and the rules they share (the creams and their showers,
// the ice and the steam ...). The scene hands its groups to ToolStripScene::useTools in
// the order a touch tests them; each group binds its tools to their rows there, in its
// own order (ToolShelf::add).
class ToolGroup {
public:
    virtual ~ToolGroup() = default;
    virtual void addTo(ToolShelf& shelf) = 0;
};
