#pragma once
// A cover-flow carousel: a row of covers with one at the front, the others shrinking,
// turning away and sinking behind it by their distance. Dragging moves the row with the
// finger; released, it glides on and slows (unscaled time), then settles on the nearest
// cover. Its own camera gates it: the carousel draws and takes drags only while that
// camera is enabled, above the menus.
//
//   auto* flow = engine::CoverFlow::Create("CoverFlow");
//   flow->startingCover = 3;
//   flow->SetCoverCount(10);        // covers 0..9, cover 3 in front
//   flow->camera()->SetEnabled(true);
//   for (GameObject* cover : flow->covers()) { ... put a page on it ... }
//   flow->Release();                // settle on a cover
//
// Positions are in covers: position 2.5 puts the front half-way between covers 2 and 3.
#include <vector>

#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Camera.h"

namespace engine {

class CoverFlow : public Component,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
public:
    // Layout, in the carousel's own units (its node is usually scaled down).
    float coverSpacing = 900;       // centre to centre next to the front
    float sideSpacing = 360;        // centre to centre further out
    float sideScale = 0.72f;        // scale of a cover one or more places from the front
    float sideTurn = 55;            // degrees a side cover turns away
    // Motion.
    float decelerationRate = 0.05f; // share of the speed left after one second of gliding
    float settleSpeed = 1.5f;       // covers per second below which gliding turns to settling
    float settleRate = 12;          // how quickly settling closes the gap (per second)

    // The cover in front after SetCoverCount; outside the covers it is taken to the nearest.
    int startingCover = 0;

    // The node, a full-screen overlay canvas above the menus with the camera that gates it.
    static CoverFlow* Create(const char* name, int sortingOrder = 22);

    // Makes exactly count covers (keeping existing ones) and puts startingCover in front.
    void SetCoverCount(int count);
    int coverCount() const { return static_cast<int>(covers_.size()); }
    // The covers' nodes in order; each can hold children.
    const std::vector<GameObject*>& covers() const { return covers_; }
    // Covers from the front: 0 for the cover nearest the front, 1 for its neighbours...
    int Depth(int cover) const;
    int FrontCover() const;

    float position() const { return position_; }
    float velocity() const { return velocity_; }
    bool isDragging() const { return dragging_; }
    bool isSettled() const { return !dragging_ && velocity_ == 0 && position_ == Target(); }

    // Ends a drag (if any): the row glides with what speed it has and settles on a cover.
    void Release();
    // Moves the front by so many covers, as a drag would (clamped to the row).
    void DragBy(float covers);

    Camera* camera() const { return camera_.Get(); }

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

protected:
    void Update() override;

private:
    float Target() const;
    float Clamp(float position) const;
    void Layout();
    // Reference units of the finger per cover.
    float UnitsPerCover() const;

    std::vector<GameObject*> covers_;
    GameObject* row_ = nullptr;
    WeakRef<Camera> camera_;
    float position_ = 0;
    float velocity_ = 0;      // covers per second
    float dragLast_ = 0;      // the position at the last frame of a drag
    bool dragging_ = false;
    bool settling_ = false;
};

}  // namespace engine
