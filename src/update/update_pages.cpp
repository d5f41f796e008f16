/*
 * Builds the update page and the notice page from one shared frame, then connects them to their
 * components. buildUpdatePages returns pointers to the pages and buttons, and wireUpdatePages
 * passes the pages on and binds the buttons to UpdateCheck and NewUpdateAlert. Showing and hiding
 * is left to those two components.
 */
#include "update/update_pages.hpp"

#include "common/page_parts.hpp"
#include "engine/audio/sound.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "fx/bigger_ui_effect.hpp"
#include "fx/rotate_ui_effect.hpp"
#include "update/new_update_alert.hpp"
#include "update/update_check.hpp"

namespace game {
namespace {

constexpr engine::Vec2 kPanelSize{1500, 900};

// A dim cover over everything with a panel that pops in each time the page shows, a turning
// shine behind the page's icon and its words.
engine::GameObject& addPageFrame(engine::GameObject& pageCanvas, const char* name, const char* icon,
                                 std::string_view words) {
  engine::GameObject& page = pageparts::addCover(pageCanvas, name);
  engine::GameObject& panel = engine::createWidget(page, "panel", kPanelSize);
  panel.addComponent<engine::Image>("ui/panel");
  panel.addComponent<BiggerUIEffect>();
  engine::GameObject& shine = pageparts::addPicture(panel, "shine", "ui/shine", {420, 420}, {0, 250})
                                  .gameObject();
  // The shine and the icon are decoration, so neither is a target for taps.
  shine.getComponent<engine::Image>()->raycastTarget = false;
  shine.addComponent<RotateUIEffect>();
  pageparts::addPicture(panel, "icon", icon, {240, 240}, {0, 250}).raycastTarget = false;
  pageparts::addText(panel, "text", words, 66, {1300, 260}, {0, -40});
  page.setActive(false);
  return page;
}

}  // namespace

UpdatePages buildUpdatePages(engine::GameObject& pageCanvas, const UpdateTexts& texts) {
  UpdatePages pages;
  engine::GameObject& update = addPageFrame(pageCanvas, "updatePage", "ui/icon_update", texts.question);
  // Relies on the name "panel" given in addPageFrame; the result is used without a null check, so
  // the two must change together.
  engine::GameObject& updatePanel = *update.findChild("panel");
  pages.updatePage = &update;
  pages.update = &pageparts::addButton(updatePanel, "updateButton", "업데이트", {440, 140}, {-260, -320});
  // Set 520 apart at a width of 440, the two buttons leave a gap of 80.
  pages.quit = &pageparts::addButton(updatePanel, "updateQuit", "게임 종료", {440, 140}, {260, -320});

  engine::GameObject& notice = addPageFrame(pageCanvas, "updateNotice", "ui/icon_gift", texts.notice);
  pages.noticePage = &notice;
  pages.confirm =
      &pageparts::addButton(*notice.findChild("panel"), "updateNoticeOk", "확인", {440, 140}, {0, -320});
  return pages;
}

// Call it before the alert starts: NewUpdateAlert::start looks at UpdatePage once and records the
// notice as shown even when it is null. The button actions keep references, so check and alert
// must outlive any press.
void wireUpdatePages(const UpdatePages& pages, UpdateCheck& check, NewUpdateAlert& alert) {
  check.updatePage = pages.updatePage;
  alert.UpdatePage = pages.noticePage;
  pages.update->addAction([&check] { check.openURL(); });
  pages.quit->addAction([&check] { check.quitGame(); });
  pages.confirm->addAction([&alert] { alert.closeAlert(); });
}

}  // namespace game
