#pragma once

#include <vector>

#include "game/core/MsgValue.h"

namespace tf {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace tf

namespace game {

class CEOInfo;

// The side panel of hired managers: one portrait button per manager of level 1 or more, and the
// panel's own button that opens the managers window. The panel gets the rows its column has left
// under it after the timers and tips: when the faces do not all fit, the last row is a "+N" chip
// for the others, which opens the managers window too.
class CEOPanelProxy {
  public:
    // What the panel shows of `hired` managers in `rows` rows (the panel's own button included).
    struct Fit {
        int faces = 0;
        int more = 0;  // managers behind the chip; 0 shows no chip
        int rows = 1;  // rows in use
    };
    static Fit FitRows(int hired, int rows);

    void Bind(tf::GameObject* panel);
    void SetData();
    void ClearData();
    void RefreshList();
    void ShowPanelButton(bool show);
    // Gives the panel the rows its column has left for it now; lays it out again when they
    // changed (the timers and tips under it come and go).
    void FitColumn();
    int Count() const { return ceoCount < 0 ? 0 : ceoCount; }
    int ShownFaces() const { return shown.faces; }
    int MoreCount() const { return shown.more; }

  private:
    struct CEOPanelBtnView {
        tf::GameObject* go = nullptr;
        tf::Image* icon = nullptr;
        tf::Button* button = nullptr;
        CEOInfo* info = nullptr;  // the hired manager the button shows
    };
    void OnCEOUpgrade(MsgArgs);
    CEOPanelBtnView& View(std::size_t i);
    int RowsLeftInColumn() const;

    tf::GameObject* panel = nullptr;
    tf::Button* btnCEO = nullptr;
    tf::GameObject* ceoBtnPrefab = nullptr;
    tf::GameObject* moreGo = nullptr;
    tf::Button* moreButton = nullptr;
    tf::Text* moreText = nullptr;
    std::vector<CEOPanelBtnView> views;
    int ceoCount = -1;
    int roomRows = 1 << 20;  // until the column is measured: every manager shown
    Fit shown;
    int shownRows = -1;
};

}  // namespace game
