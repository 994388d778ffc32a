#pragma once
// "Scene Info": the name of a wall scene to add or rename (1 to 20
// characters). The caller reads GetName after exec() returned 1 and makes
// the service call itself.

#include "framework/dialogex.h"

class CustomComBtn;
class CustomEdit;
class CustomMainBtn;

class WallSceneEdit : public DialogEx
{
    Q_OBJECT
public:
    explicit WallSceneEdit(QWidget* parent = nullptr);
    ~WallSceneEdit() override;

    void SetName(const QString& strName);
    // As typed, not trimmed.
    QString GetName() const;

    CustomEdit* NameEdit() const { return m_pName; }

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    CustomEdit* m_pName = nullptr;
    CustomMainBtn* m_pOk = nullptr;
    CustomComBtn* m_pCancel = nullptr;
};
