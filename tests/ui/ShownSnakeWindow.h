#pragma once

#include "fakes/RecordingSoundOutput.h"
#include "fakes/ScriptedRandom.h"
#include "support/frmSnakePeer.h"
#include "ui/windows/frmSnake.h"

#include <QPointer>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace quibbit {

// The main window shown and active, with every apple on (1, 1), for tests of the real window;
// its sounds are recorded rather than played.
class ShownSnakeWindow : public testing::Test {
protected:
    void SetUp() override {
        for (int number = 0; number < 200; ++number) {
            Randoms.Push(0.0F);
        }
        Window = new frmSnake(Randoms);
        auto sounds = std::make_unique<fakes::RecordingSoundOutput>();
        Sounds = sounds.get();
        frmSnakePeer::ReplaceSounds(*Window, std::move(sounds));
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window));
    }

    void TearDown() override { delete Window.data(); }

    template <typename T> T* Find(const char* name) const {
        auto* found = Window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    fakes::ScriptedRandom Randoms;
    QPointer<frmSnake> Window;
    // Owned by the window.
    fakes::RecordingSoundOutput* Sounds = nullptr;
};

} // namespace quibbit
