#pragma once
// "Detection Records": a header of Person, Vehicle and Face buttons over the
// three record searches; the pressed button is the only checked one.

#include <QtWidgets/QWidget>

class CustomIconBtn;
class MixDetectionFace;
class MixDetectionPerson;
class MixDetectionVehicle;
class QStackedWidget;

class MixDetectionVideoStructForm : public QWidget
{
    Q_OBJECT
public:
    explicit MixDetectionVideoStructForm(QWidget* parent = nullptr);

    void ResetPages();

    QStackedWidget* Stack() const { return stackedWidget; }
    MixDetectionVehicle* VehicleSearch() const { return m_pVehicle; }
    MixDetectionPerson* PersonSearch() const { return m_pPerson; }
    MixDetectionFace* FaceSearch() const { return m_pFace; }
    CustomIconBtn* PersonButton() const { return btnPerson; }
    CustomIconBtn* VehicleButton() const { return btnVehicle; }
    CustomIconBtn* FaceButton() const { return btnFace; }

public slots:
    void on_btnPerson_clicked();
    void on_btnVehicle_clicked();
    void on_btnFace_clicked();

private:
    void Choose(CustomIconBtn* pButton, int nPage);
    template <typename T>
    T* AddSearch();

    CustomIconBtn* btnPerson = nullptr;
    CustomIconBtn* btnVehicle = nullptr;
    CustomIconBtn* btnFace = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    MixDetectionVehicle* m_pVehicle = nullptr;
    MixDetectionPerson* m_pPerson = nullptr;
    MixDetectionFace* m_pFace = nullptr;
};
