/*
 * Fakes that stand in for sound output, the help viewer and the highscore dialogs. They record
 * each request in order, so tests can check what the window asked for.
 */
#pragma once

#include <string>
#include <vector>

#include "highscore/highscore_file.h"
#include "ui/help_viewer.h"
#include "ui/sound_output.h"

namespace duzuverezur::testing {

class RecordingSound final : public SoundOutput {
public:
    // Names are kept in call order; tests compare the whole vector against the engine's cues.
    void PlaySound(std::string_view name) override { played.emplace_back(name); }
    void Prepare() override { ++prepared; }
    std::vector<std::string> played;
    int prepared = 0;
};

class RecordingHelpViewer final : public HelpViewer {
public:
    enum class Request { ShowContents, Close };
    struct Call {
        Request request;
        QWidget* owner = nullptr;
        QString file;
    };
    void ShowContents(QWidget* owner, const QString& file) override {
        calls.push_back({Request::ShowContents, owner, file});
    }
    // A Close is recorded with no owner and an empty file, so it differs from every ShowContents
    // entry.
    void Close() override { calls.push_back({Request::Close, nullptr, QString()}); }
    std::vector<Call> calls;
};

// Enters every score under one name, answering the question with Yes.
class NamingDialogs final : public HighscoreDialogs {
public:
    // The arguments are ignored: every text prompt gets `name`, and `questions` counts the
    // prompts.
    std::string AskForText(const std::string&, const std::string&, const std::string&) override {
        ++questions;
        return name;
    }
    // Every question, of any message type, is answered Yes.
    DialogAnswer AskQuestion(MessageType, const std::string&) override { return DialogAnswer::Yes; }
    std::string name = "Tester";
    int questions = 0;
};

}  // namespace duzuverezur::testing
