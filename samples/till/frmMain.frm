VERSION 5.00
Begin VB.MDIForm frmMain 
   BackColor       =   &H8000000C&
   Caption         =   "Corner Shop Till"
   ClientHeight    =   6480
   ClientLeft      =   165
   ClientTop       =   735
   ClientWidth     =   9600
   Icon            =   "frmMain.frx":0000
   LinkTopic       =   "MDIForm1"
   StartUpPosition =   3  'Windows Default
   WindowState     =   2  'Maximized
   Begin VB.Timer tmrClock 
      Interval        =   1000
      Left            =   8880
      Top             =   600
   End
   Begin VB.PictureBox picToolbar 
      Align           =   1  'Align Top
      BorderStyle     =   0  'None
      Height          =   495
      Left            =   0
      ScaleHeight     =   495
      ScaleWidth      =   9600
      TabIndex        =   0
      Top             =   0
      Width           =   9600
      Begin VB.CommandButton cmdNewSale 
         Caption         =   "&New sale"
         Height          =   375
         Left            =   60
         TabIndex        =   1
         Top             =   60
         Width           =   1215
      End
      Begin VB.CommandButton cmdStock 
         Caption         =   "S&tock"
         Height          =   375
         Left            =   1320
         TabIndex        =   2
         Top             =   60
         Width           =   1215
      End
      Begin VB.Label lblClock 
         Alignment       =   1  'Right Justify
         Caption         =   "00:00"
         Height          =   255
         Left            =   7920
         TabIndex        =   3
         Top             =   120
         Width           =   1575
      End
   End
   Begin VB.Menu mnuFile 
      Caption         =   "&File"
      Begin VB.Menu mnuFileNewSale 
         Caption         =   "&New Sale"
         Shortcut        =   ^N
      End
      Begin VB.Menu mnuFileStock 
         Caption         =   "S&tock..."
         Shortcut        =   ^T
      End
      Begin VB.Menu mnuFileSaveDay 
         Caption         =   "&Save Day Report"
         Shortcut        =   ^S
      End
      Begin VB.Menu mnuFileSep1 
         Caption         =   "-"
      End
      Begin VB.Menu mnuFileRecent 
         Caption         =   "Recent report"
         Index           =   0
         Visible         =   0   'False
      End
      Begin VB.Menu mnuFileRecent 
         Caption         =   "Recent report"
         Index           =   1
         Visible         =   0   'False
      End
      Begin VB.Menu mnuFileRecent 
         Caption         =   "Recent report"
         Index           =   2
         Visible         =   0   'False
      End
      Begin VB.Menu mnuFileSep2 
         Caption         =   "-"
      End
      Begin VB.Menu mnuFileExit 
         Caption         =   "E&xit"
      End
   End
   Begin VB.Menu mnuView 
      Caption         =   "&View"
      Begin VB.Menu mnuViewToolbar 
         Caption         =   "&Toolbar"
         Checked         =   -1  'True
      End
      Begin VB.Menu mnuViewTraining 
         Caption         =   "T&raining Mode"
      End
      Begin VB.Menu mnuViewRefresh 
         Caption         =   "&Refresh"
         Shortcut        =   {F5}
      End
   End
   Begin VB.Menu mnuWindow 
      Caption         =   "&Window"
      WindowList      =   -1  'True
      Begin VB.Menu mnuWindowArrange 
         Caption         =   "&Arrange"
         Begin VB.Menu mnuWindowCascade 
            Caption         =   "&Cascade"
            Shortcut        =   +{F5}
         End
         Begin VB.Menu mnuWindowTile 
            Caption         =   "&Tile"
            Shortcut        =   +{F4}
         End
      End
   End
   Begin VB.Menu mnuHelp 
      Caption         =   "&Help"
      Begin VB.Menu mnuHelpAbout 
         Caption         =   "&About Corner Shop Till..."
      End
   End
End
Attribute VB_Name = "frmMain"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private mRecent(2) As String

Private Sub MDIForm_Load()
    Caption = Settings.ShopName & " - till " & Settings.TillNumber
    mnuViewTraining.Checked = CBool(ReadIni("Till", "Training", "0"))
    tmrClock_Timer
    mnuFileNewSale_Click
End Sub

Private Sub MDIForm_QueryUnload(Cancel As Integer, UnloadMode As Integer)
    If Session.Basket.Count > 0 Then
        If MsgBox("A sale is still open. Close the till anyway?", vbQuestion + vbYesNo, APP_TITLE) = vbNo Then Cancel = True
    End If
End Sub

Private Sub cmdNewSale_Click()
    mnuFileNewSale_Click
End Sub

Private Sub cmdStock_Click()
    mnuFileStock_Click
End Sub

Private Sub mnuFileNewSale_Click()
    frmSale.Show
    frmSale.SetFocus
End Sub

Private Sub mnuFileStock_Click()
    frmStock.Show
End Sub

Private Sub mnuFileSaveDay_Click()
    Dim Path As String, i As Integer
    Path = App.Path & "\Day" & Format$(Date, "yyyymmdd") & ".txt"
    WriteDayReport Path
    For i = UBound(mRecent) To 1 Step -1: mRecent(i) = mRecent(i - 1): Next
    mRecent(0) = Path
    For i = 0 To UBound(mRecent)
        mnuFileRecent(i).Caption = "&" & (i + 1) & " " & mRecent(i)
        mnuFileRecent(i).Visible = (mRecent(i) <> "")
    Next
End Sub

Private Sub mnuFileRecent_Click(Index As Integer)
    Shell "notepad.exe """ & mRecent(Index) & """", vbNormalFocus
End Sub

Private Sub mnuFileExit_Click()
    Unload Me
End Sub

Private Sub mnuViewToolbar_Click()
    mnuViewToolbar.Checked = Not mnuViewToolbar.Checked
    picToolbar.Visible = mnuViewToolbar.Checked
End Sub

Private Sub mnuViewTraining_Click()
    mnuViewTraining.Checked = Not mnuViewTraining.Checked
End Sub

Private Sub mnuViewRefresh_Click()
    If Not ActiveForm Is Nothing Then ActiveForm.Refresh
End Sub

Private Sub mnuWindowCascade_Click()
    Arrange vbCascade
End Sub

Private Sub mnuWindowTile_Click()
    Arrange vbTileHorizontal
End Sub

Private Sub mnuHelpAbout_Click(): frmAbout.Show vbModal, Me: End Sub

Private Sub tmrClock_Timer()
    lblClock.Caption = Format$(Now, "ddd hh:nn")
End Sub
