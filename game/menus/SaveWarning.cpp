/*
 * Asks the store for its save problem on every update and shows or hides the note to match, so the
 * note goes away by itself once the problem text is empty.
 */
#include "game/menus/SaveWarning.h"

#include "engine/store/PlayerPrefs.h"

void SaveWarning::reflect(engine::TypeBuilder<SaveWarning>& t) {
    t.extends<engine::Component>()
        .field("Note", &SaveWarning::Note)
        .field("NoteText", &SaveWarning::NoteText);
}

void SaveWarning::Update() {
    std::string problem = engine::PlayerPrefs::SaveProblem();
    Note->SetActive(!problem.empty());
    if (!problem.empty())
        NoteText->text = noteFor(problem);
}

std::string SaveWarning::noteFor(const std::string& problem) {
    // The problem goes in mid-sentence, so it should carry no full stop of its own.
    return "Progress cannot be saved: " + problem + ". The game keeps trying.";
}
