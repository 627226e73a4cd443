#pragma once

#include "fakes/CallLog.h"
#include "platform/MessageBox.h"

#include <functional>

namespace quibbit::fakes {

// Logs each box and closes it at once, after running WhileOpen if a test set it.
class FakeMessageBox : public MessageBox {
public:
    explicit FakeMessageBox(CallLog& log) : Log(log) {}

    void ShowMessage(const std::string& prompt, const std::string& title) override {
        if (Recording) {
            Log.emplace_back(MessageCall{prompt, title});
        }
        if (WhileOpen) {
            WhileOpen();
        }
    }

    std::function<void()> WhileOpen;
    bool Recording = true;

private:
    CallLog& Log;
};

} // namespace quibbit::fakes
