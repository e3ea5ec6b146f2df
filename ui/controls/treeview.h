// The tree view: text nodes with owner-drawn text colours and pictures.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "image.h"
#include "scrolling.h"

namespace ui {

class TreeView : public ScrollingControl {
public:
    explicit TreeView(std::string name) : ScrollingControl(std::move(name)) { Width = 200, Height = 200; }
    struct Node {
        std::string text;
        int parent = -1;  // -1: top level
        std::vector<int> children;
        bool expanded = false;
    };
    int DefaultNodeHeight = 18;
    int Indent = 18;
    const ImageList* Images = nullptr;
    int Selected = -1;     // node id
    int& TopIndex = top_;  // first shown row
    // Before a node's text is drawn: set the canvas font (colour, style).
    std::function<void(Canvas&, int node)> onPaintText;
    // Picture of a node (-1 none).
    std::function<void(int node, bool selected, int& index)> onGetImageIndex;
    std::function<void(int node)> onChange;

    void Clear();
    int AddChild(int parent, const std::string& text);  // parent -1: top level; returns the id
    int NodeCount() const { return static_cast<int>(nodes_.size()); }
    const Node& GetNode(int id) const { return nodes_[static_cast<std::size_t>(id)]; }
    Node& GetNode(int id) { return nodes_[static_cast<std::size_t>(id)]; }
    int AbsoluteIndex(int id) const;  // position in the whole tree, depth first
    int Level(int id) const;
    void FullExpand();
    void FullCollapse();
    std::vector<int> VisibleNodes() const;
    int NodeAtPos(Point p) const;  // -1 when none

    int ScrollRows() const override { return static_cast<int>(VisibleNodes().size()); }
    int ScrollRowHeight(int) const override { return DefaultNodeHeight; }
    const char* Kind() const override { return "TreeView"; }
    void DblClick(Point p) override;
    bool KeyDown(int key, Shift s) override;
    void Props(PropList& out) const override;

protected:
    void PaintRows(Canvas& c, Color background) override;
    void PressRows(MouseButton b, Point p) override;

private:
    std::vector<Node> nodes_;
};

}  // namespace ui
