// Placeholder bodies so that the layers above link while the surface is built.
#include "surface/ctlOrvelScreen.h"

#include <QGraphicsScene>

// The scene is created with the view as its QObject parent, so it is destroyed with the view;
// setScene by itself does not give the view ownership of a scene.
ctlOrvelScreen::ctlOrvelScreen(QWidget* parent) : QGraphicsView(parent) { setScene(new QGraphicsScene(this)); }
ctlOrvelScreen::~ctlOrvelScreen() = default;
// The width passed in is dropped, so WidthTwips and HeightTwips keep returning the same value
// whatever is set.
void ctlOrvelScreen::SetSizeTwips(int) {}
int ctlOrvelScreen::WidthTwips() const { return 6255; }
// Height returns the same value as width, which keeps the surface square as the header requires.
int ctlOrvelScreen::HeightTwips() const { return 6255; }
bool ctlOrvelScreen::GridVisible() const { return false; }
// This value and the 16 returned by CreateObjectType and SelectedObjectType match the defaults the
// header gives m_gridInterval, m_createObjectType and m_selectedObjectType.
int ctlOrvelScreen::GridInterval() const { return 55; }
void ctlOrvelScreen::SetGridInterval(int) {}
int ctlOrvelScreen::GridSpacing() const { return 1; }
double ctlOrvelScreen::PixelScale() const { return 36.59375; }
bool ctlOrvelScreen::AllowDrawingOnObjects() const { return false; }
void ctlOrvelScreen::SetAllowDrawingOnObjects(bool) {}
int ctlOrvelScreen::CreateObjectType() const { return 16; }
void ctlOrvelScreen::SetCreateObjectType(int) {}
QString ctlOrvelScreen::CurrentDesignForm() const { return {}; }
// Callers get null here and from SelectedObjectRef, so any code that dereferences the current form
// or selection must check it first.
ctlKiroForm* ctlOrvelScreen::CurrentFormObject() const { return nullptr; }
int ctlOrvelScreen::SelectedObjectType() const { return 16; }
QString ctlOrvelScreen::SelectedObjectName() const { return {}; }
ctlKiroObject* ctlOrvelScreen::SelectedObjectRef() const { return nullptr; }
bool ctlOrvelScreen::AllowDrawing() const { return false; }
void ctlOrvelScreen::SetAllowDrawing(bool) {}
int ctlOrvelScreen::EditState() const { return 0; }
// Count is 0 for every kind and ObjectAt is always null, so a caller walking elements 1 to
// Count(kind) visits nothing.
int ctlOrvelScreen::Count(int) const { return 0; }
ctlKiroObject* ctlOrvelScreen::ObjectAt(int, int) const { return nullptr; }
int ctlOrvelScreen::NumForms() const { return 0; }
int ctlOrvelScreen::NumButtons() const { return 0; }
int ctlOrvelScreen::NumRepeatButtons() const { return 0; }
int ctlOrvelScreen::NumStrings() const { return 0; }
int ctlOrvelScreen::NumBitmaps() const { return 0; }
int ctlOrvelScreen::NumCheckboxes() const { return 0; }
int ctlOrvelScreen::NumPushButtons() const { return 0; }
int ctlOrvelScreen::NumTextboxes() const { return 0; }
int ctlOrvelScreen::NumFields() const { return 0; }
int ctlOrvelScreen::NumLines() const { return 0; }
int ctlOrvelScreen::NumLists() const { return 0; }
int ctlOrvelScreen::NumMenus() const { return 0; }
int ctlOrvelScreen::NumPopupTriggers() const { return 0; }
int ctlOrvelScreen::NumScrollbars() const { return 0; }
int ctlOrvelScreen::NumSchedulerLines() const { return 0; }
int ctlOrvelScreen::NumTables() const { return 0; }
void ctlOrvelScreen::ShowGrid(bool) {}
void ctlOrvelScreen::SetGrid(int, bool) {}
// The point comes back unchanged, so no snapping happens: asking for (130, 70) gives the node
// (130, 70) at any grid interval.
void ctlOrvelScreen::GetClosestNode(int x, int y, int& nx, int& ny) const { nx = x; ny = y; }
void ctlOrvelScreen::PlaceNodes(ctlKiroObject*, bool) {}
// Every create, select, delete, resize and move reports failure, so callers treat the action as
// refused and emit no signal of their own.
bool ctlOrvelScreen::CreateObject(int) { return false; }
bool ctlOrvelScreen::SelectObject(int, const QString&, ctlKiroObject*) { return false; }
bool ctlOrvelScreen::DeleteObject(int, const QString&, bool) { return false; }
bool ctlOrvelScreen::ResizeObject(int, const QString&, int, int, int, int) { return false; }
bool ctlOrvelScreen::MoveObject(int, const QString&, int, int) { return false; }
bool ctlOrvelScreen::DeleteSelectedObject() { return false; }
bool ctlOrvelScreen::GetKiroResourceText(int, const QString&, QStringList&) { return false; }
// The list holds only the unused empty element 0 that the header's convention reserves, so a
// reader looping from 1 to size()-1 finds no lines, and the true result still lets the writer go
// on.
bool ctlOrvelScreen::GetMenuResourceText(QStringList& lines) { lines = {QString()}; return true; }
bool ctlOrvelScreen::GetHeaderFileText(QStringList& lines) { lines = {QString()}; return true; }
void ctlOrvelScreen::DistributeObjectIds() {}
bool ctlOrvelScreen::GetTableObjects(const QString&, QVector<QStringList>&) { return false; }
bool ctlOrvelScreen::GetObjectType(const QString&, int&) const { return false; }
bool ctlOrvelScreen::GetObjectPropertiesList(PropertyList&, int, const QString&) { return false; }
bool ctlOrvelScreen::NotifyObjectOfPropertyChange(int, const QString&, PropertyList&) { return false; }
// Any new name is reported unique, so no rename is rejected.
bool ctlOrvelScreen::IsNewNameUnique(const QString&, const QString&) { return true; }
bool ctlOrvelScreen::GetObjectID(const QString&, int32_t&) { return false; }
// A single empty element means zero names under the header's element-0 rule, so every per-kind
// wrapper below yields an empty list.
void ctlOrvelScreen::GetNameList(int, QStringList& names) const { names = {QString()}; }
// Each wrapper passes one fixed kind to GetNameList, so all of them share its result.
void ctlOrvelScreen::GetFormNameList(QStringList& n) const { GetNameList(1, n); }
void ctlOrvelScreen::GetButtonNameList(QStringList& n) const { GetNameList(0, n); }
void ctlOrvelScreen::GetStringNameList(QStringList& n) const { GetNameList(2, n); }
void ctlOrvelScreen::GetBitmapNameList(QStringList& n) const { GetNameList(7, n); }
void ctlOrvelScreen::GetCheckboxNameList(QStringList& n) const { GetNameList(5, n); }
void ctlOrvelScreen::GetPushButtonNameList(QStringList& n) const { GetNameList(12, n); }
void ctlOrvelScreen::GetRepeatButtonNameList(QStringList& n) const { GetNameList(13, n); }
void ctlOrvelScreen::GetFieldNameList(QStringList& n) const { GetNameList(4, n); }
void ctlOrvelScreen::GetTextboxNameList(QStringList& n) const { GetNameList(3, n); }
void ctlOrvelScreen::GetListNameList(QStringList& n) const { GetNameList(9, n); }
void ctlOrvelScreen::GetLineNameList(QStringList& n) const { GetNameList(8, n); }
// The menu list is set directly instead of going through GetNameList, but it has the same single
// empty element.
void ctlOrvelScreen::GetMenuNameList(QStringList& n) const { n = {QString()}; }
void ctlOrvelScreen::GetPopupTriggerNameList(QStringList& n) const { GetNameList(11, n); }
void ctlOrvelScreen::GetScrollbarNameList(QStringList& n) const { GetNameList(15, n); }
void ctlOrvelScreen::GetSchedulerLineNameList(QStringList& n) const { GetNameList(14, n); }
void ctlOrvelScreen::GetTableNameList(QStringList& n) const { GetNameList(6, n); }
bool ctlOrvelScreen::GetEmbeddedObjectNamesFromForm(const QString&, QStringList&) const { return false; }
// HideForm and ShowForm both fail for every name, and EmbedObjectInForm embeds nothing.
bool ctlOrvelScreen::HideForm(const QString&) { return false; }
bool ctlOrvelScreen::ShowForm(const QString&) { return false; }
bool ctlOrvelScreen::EmbedObjectInForm(const QString&, int, const QString&) { return false; }
void ctlOrvelScreen::ShowMenuEditor() {}
void ctlOrvelScreen::UpdateMenus(const MenuItemLists&, const QStringList&) {}
// Success is reported even though no menu is made, so a loader that stops on the first failed menu
// keeps reading the file.
bool ctlOrvelScreen::CreateNewMenuInForm(const QVariantList&, const QString&) { return true; }
bool ctlOrvelScreen::CreateObjectFromText(int, const QVariantList&) { return false; }
// StartLoading, StopLoading, UnloadAll and ClearScreen keep no state, so the order in which they
// are called does not matter here.
void ctlOrvelScreen::StartLoading() {}
void ctlOrvelScreen::StopLoading() {}
void ctlOrvelScreen::UnloadAll() {}
void ctlOrvelScreen::ClearScreen() {}
bool ctlOrvelScreen::CreateObjectInTable(int, int, const QString&, int, const QVariantList&) { return false; }
// The object event answers leave their by-reference arguments as they were, so the object that
// raised the event sees its button, shift and coordinates unchanged.
void ctlOrvelScreen::ObjectMouseDown(ctlKiroObject&, int16_t&, int16_t&, float&, float&) {}
void ctlOrvelScreen::ObjectMouseMove(ctlKiroObject&, int16_t&, int16_t&, float&, float&) {}
void ctlOrvelScreen::ObjectMouseUp(ctlKiroObject&, int16_t&, int16_t&, float&, float&) {}
void ctlOrvelScreen::ObjectDeleted(ctlKiroObject&) {}
void ctlOrvelScreen::ObjectMoved(ctlKiroObject&, int16_t&, int16_t&) {}
void ctlOrvelScreen::ObjectResized(ctlKiroObject&, int16_t&, int16_t&) {}
void ctlOrvelScreen::LineResized(ctlKiroObject&, int16_t&, int16_t&, int16_t&, int16_t&) {}
void ctlOrvelScreen::ObjectPicChanged(ctlKiroObject&) {}
