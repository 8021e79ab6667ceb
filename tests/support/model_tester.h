#pragma once

#include <QAbstractItemModelTester>
#include <memory>

class QAbstractItemModel;

// Qt's model tester over a model for this object's lifetime: the rows as they stand, and
// every insert, remove, move, change and reset signal after, are checked, and each
// complaint of the tester fails the running test. Attach it before the rows change and
// after the fixture's SetUp (which may install a message handler of its own):
//     const ModelTester checked(&model);
class ModelTester {
public:
    explicit ModelTester(QAbstractItemModel* model);
    ~ModelTester();
    ModelTester(const ModelTester&) = delete;
    ModelTester& operator=(const ModelTester&) = delete;

private:
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};
