Attribute VB_Name = "modMain"
Option Explicit

' Start-up, settings and the cash drawer.

Public Enum DrawerState
    drawerClosed = 0
    drawerOpen = 1
    drawerJammed = 2
End Enum

Public Type TillSettings
    ShopName As String
    TillNumber As Integer
    DrawerPort As String * 4
    PrintReceipts As Boolean
End Type

#If Win32 Then
Private Declare Function GetTickCount Lib "kernel32" () As Long
Private Declare Function GetPrivateProfileString Lib "kernel32" Alias "GetPrivateProfileStringA" _
    (ByVal lpApplicationName As String, ByVal lpKeyName As Any, ByVal lpDefault As String, _
     ByVal lpReturnedString As String, ByVal nSize As Long, ByVal lpFileName As String) As Long
Private Declare Sub Sleep Lib "kernel32" (ByVal dwMilliseconds As Long)
#Else
Private Declare Function GetTickCount Lib "User" () As Long
Private Declare Function GetPrivateProfileString Lib "Kernel" (ByVal lpApplicationName As String, ByVal lpKeyName As Any, ByVal lpDefault As String, ByVal lpReturnedString As String, ByVal nSize As Integer, ByVal lpFileName As String) As Integer
#End If

Public Const APP_TITLE As String = "Corner Shop Till", INI_FILE As String = "Till.ini"
Private Const RES_TITLE = 101, RES_THANKS = 102, RES_CLOSED = 103

Public Settings As TillSettings
Public Session As CTillSession
Private mStarted As Long, mSalesToday As Long, mTakings As Currency
Private mLastSale As Date

Public Sub Main()
    If App.PrevInstance Then MsgBox "The till is already open.", vbExclamation, APP_TITLE: End
    With Settings
        .ShopName = ReadIni("Shop", "Name", LoadResString(RES_TITLE))
        .TillNumber = Val(ReadIni("Till", "Number", "1"))
        .DrawerPort = ReadIni("Till", "DrawerPort", "COM1")
        .PrintReceipts = (ReadIni("Till", "PrintReceipts", "1") = "1")
    End With
    Set Session = New CTillSession
    mStarted = GetTickCount
    frmMain.Show
End Sub

#If Win32 Then
Public Function ReadIni(ByVal Section As String, ByVal Key As String, _
                        Optional ByVal Default As String = "") As String
#Else
Public Function ReadIni(ByVal Section As String, ByVal Key As String, ByVal Default As String) As String
#End If
    Dim Buffer As String, Length As Long
    Buffer = String$(255, 0)
    Length = GetPrivateProfileString(Section, Key, Default, Buffer, Len(Buffer), App.Path & "\" & INI_FILE)
    ReadIni = Left$(Buffer, Length)
End Function

Public Function OpenDrawer() As DrawerState
    Dim Port As Integer, Started As Long
    On Error GoTo DrawerFailed
10  Port = FreeFile
20  Open Trim$(Settings.DrawerPort) For Binary Access Write As #Port
30  Put #Port, , Chr$(7)
40  Close #Port
    Started = GetTickCount
    Do While GetTickCount - Started < 200: Sleep 20: DoEvents: Loop
    OpenDrawer = drawerOpen
    Exit Function

DrawerFailed:
    ' Line 20 fails when another program holds the port; _
      anything later means the drawer itself.
    If Erl = 20 Then OpenDrawer = drawerClosed Else OpenDrawer = drawerJammed
    Close #Port
End Function

Public Sub RecordSale(ByVal Amount As Currency)
    mSalesToday = mSalesToday + 1: mTakings = mTakings + Amount
    mLastSale = Now
#If TRAINING Then
    Debug.Print "Training sale: "; Format$(Amount, "0.00")
#End If
End Sub

Public Sub WriteDayReport(ByVal Path As String)
    Dim File As Integer
    File = FreeFile
    Open Path For Append As #File
    Print #File, "Today's takings, till "; Settings.TillNumber; ": "; Format$(mTakings, "0.00")
    Print #File, "Sales: "; mSalesToday; "  last at "; Format$(mLastSale, "hh:nn")
    If mTakings = 0 Then Print #File, LoadResString(RES_CLOSED) Else Print #File, LoadResString(RES_THANKS)
    Close #File
End Sub

Public Function MinutesOpen() As Long
    MinutesOpen = (GetTickCount - mStarted) \ 60000
End Function
