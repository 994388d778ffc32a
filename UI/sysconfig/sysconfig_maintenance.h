#pragma once
// Settings page "Maintenance": exports the configuration to a .zip, or
// imports one, which the client applies at its next start.

#include <QtWidgets/QWidget>

class CustomMainBtn;

class sysConfig_Maintenance : public QWidget
{
    Q_OBJECT
public:
    explicit sysConfig_Maintenance(QWidget* parent);
    ~sysConfig_Maintenance() override;
    // What the buttons do with the file chosen; the path ends in ".zip".
    void ImportFrom(QString strPath);
    void ExportTo(QString strPath);

private slots:
    void on_btnImport_clicked();
    void on_btnExport_clicked();
};
