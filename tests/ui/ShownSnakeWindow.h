#pragma once

#include "fakes/ScriptedRandom.h"
#include "ui/windows/frmSnake.h"

#include <QPointer>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

namespace quibbit {

// The main window shown and active, with every apple on (1, 1), for tests of the real window.
class ShownSnakeWindow : public testing::Test {
protected:
    void SetUp() override {
        for (int number = 0; number < 200; ++number) {
            Randoms.Push(0.0F);
        }
        Window = new frmSnake(Randoms);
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
};

} // namespace quibbit
