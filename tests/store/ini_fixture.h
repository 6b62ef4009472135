#pragma once

#include "store/ini_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace drovash::test {

// A settings file in a fresh temporary folder, with its raw bytes at hand.
class IniFileTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    classIniFile ini;

    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ini.SetIniFile(folder.path(), QStringLiteral("settings.ini"));
    }

    void WriteBytes(const QByteArray &bytes) {
        QFile file(ini.INIFileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray Bytes() const {
        QFile file(ini.INIFileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool Exists() const { return QFile::exists(ini.INIFileName); }
};

} // namespace drovash::test
