#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "core/storage/shared_pref_manager.h"

// A fresh preference store (temporary INI file and in-memory credential store)
// registered on getIt(), with the session values reset.
class PrefsFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<SharedPrefManager> prefs() const;
    QString preferencesPath() const;

    QTemporaryDir m_dir;
};
