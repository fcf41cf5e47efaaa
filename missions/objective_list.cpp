/*
 * Writes objectives into rows that pair a text with a tick picture. Preview fills the one row its
 * caller picks, marked as unmet, while Report fills a row for each objective of the level. Neither
 * clears rows beyond those it fills; that is left to Hide.
 */
#include "missions/objective_list.h"

#include "core/gui_manager.h"
#include "missions/in_game_gui.h"
#include "missions/objective.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace zephrane {
namespace {

// The row indexes both lists, so each needs at least as many entries as the level has objectives.
void Fill(const ObjectiveList& list, int row, std::string text, bool isMet) {
  list.missionsText[row]->Owner().Show();
  list.missionsText[row]->text = std::move(text);
  list.ObjTickObjects[row]->Owner().Show();
  list.ObjTickObjects[row]->picture = isMet ? list.rightTick : list.wrongTick;
}

}  // namespace

void ObjectiveList::Hide() const {
  for (Image* tick : ObjTickObjects) tick->Owner().Hide();
  for (Label* text : missionsText) text->Owner().Hide();
}

void ObjectiveList::Preview(int row, const Objective& objective) const {
  Fill(*this, row, objective.Sentence(), false);
}

int ObjectiveList::Report(int level) const {
  int row = 0, metCount = 0;
  for (const Objective& objective : ObjectivesOf(level)) {
    const bool isMet = GUIManager::instance->inGameGUIC->IsMet(objective.kind);
    Fill(*this, row, objective.Report(isMet), isMet);
    // The increment waits until here because Fill above needs the same row.
    missionsText[row++]->color = isMet ? kMetColor : kUnmetColor;
    metCount += isMet;
  }
  return metCount;
}

}  // namespace zephrane
