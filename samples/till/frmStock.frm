VERSION 5.00
Begin VB.Form frmStock 
   Caption         =   "Stock"
   ClientHeight    =   3870
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   5295
   LinkTopic       =   "Form1"
   MDIChild        =   -1  'True
   ScaleHeight     =   3870
   ScaleWidth      =   5295
   Begin VB.CheckBox chkLowOnly 
      Caption         =   "&Low stock only"
      Height          =   255
      Left            =   3240
      TabIndex        =   2
      Top             =   180
      Width           =   1935
   End
   Begin VB.ComboBox cboUnit 
      Height          =   315
      ItemData        =   "frmStock.frx":0000
      Left            =   2160
      List            =   "frmStock.frx":0010
      Style           =   2  'Dropdown List
      TabIndex        =   1
      Top             =   120
      Width           =   975
   End
   Begin VB.TextBox txtSearch 
      Height          =   315
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   1935
   End
   Begin VB.ListBox lstStock 
      Height          =   3180
      Left            =   120
      Sorted          =   -1  'True
      TabIndex        =   3
      Top             =   540
      Width           =   5055
   End
   Begin VB.Menu mnuStockPopup 
      Caption         =   "Stock"
      Visible         =   0   'False
      Begin VB.Menu mnuStockEdit 
         Caption         =   "&Edit..."
      End
      Begin VB.Menu mnuStockDelete 
         Caption         =   "&Delete"
         Shortcut        =   {DEL}
      End
      Begin VB.Menu mnuStockSep 
         Caption         =   "-"
      End
      Begin VB.Menu mnuStockPrint 
         Caption         =   "&Print Shelf Label"
         Shortcut        =   ^P
      End
   End
End
Attribute VB_Name = "frmStock"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Sub Form_Load()
    cboUnit.ListIndex = 0
    FillList
End Sub

Private Sub FillList()
    lstStock.Clear
    lstStock.AddItem "0001  Milk, 1 l"
    lstStock.AddItem "0002  Bread (baker's own)"
    lstStock.AddItem "0003  Crème fraîche"
    If chkLowOnly.Value = vbUnchecked Then lstStock.AddItem "0004  Coffee, 250 g"
End Sub

Private Sub chkLowOnly_Click()
    FillList
End Sub

Private Sub lstStock_MouseUp(Button As Integer, Shift As Integer, X As Single, Y As Single)
    If Button = vbRightButton Then PopupMenu mnuStockPopup
End Sub

Private Sub mnuStockDelete_Click()
    If lstStock.ListIndex >= 0 Then lstStock.RemoveItem lstStock.ListIndex
End Sub

Private Sub mnuStockEdit_Click()
    txtSearch.Text = Trim$(Mid$(lstStock.Text, 7))
End Sub

Private Sub mnuStockPrint_Click()
    Printer.Print lstStock.Text: Printer.EndDoc
End Sub
