#pragma once

#include "fakes/RecordingSoundOutput.h"
#include "fakes/ScriptedRandom.h"
#include "support/frmSnakePeer.h"
#include "ui/windows/frmSnake.h"

#include <QPointer>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

namespace quibbit {

// The main window shown and active, with every apple on (1, 1), for tests of the real window;
// its sounds are recorded rather than played.
class ShownSnakeWindow : public testing::Test {
protected:
    void SetUp() override {
        for (int number = 0; number < 200; ++number) {
            Randoms.Push(0.0F);
        }
        Window = new frmSnake(Randoms, Sounds);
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
    // Outlives the window, as the program's own output does.
    fakes::RecordingSoundOutput Sounds;
    QPointer<frmSnake> Window;
};

} // namespace quibbit
