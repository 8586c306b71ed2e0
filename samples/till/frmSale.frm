VERSION 5.00
Object = "*\A..\kit\ShopKit.vbp"
Begin VB.Form frmSale 
   Caption         =   "Sale"
   ClientHeight    =   4230
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   7440
   KeyPreview      =   -1  'True
   LinkTopic       =   "Form1"
   MDIChild        =   -1  'True
   ScaleHeight     =   4230
   ScaleWidth      =   7440
   Begin VB.Frame fraKeypad 
      Caption         =   "&Quantity"
      Height          =   2595
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   2055
      Begin VB.CommandButton cmdDigit 
         Caption         =   "0"
         Height          =   495
         Index           =   0
         Left            =   120
         TabIndex        =   2
         Top             =   1920
         Width           =   555
      End
      Begin VB.CommandButton cmdDigit 
         Caption         =   "1"
         Height          =   495
         Index           =   1
         Left            =   120
         TabIndex        =   3
         Top             =   1380
         Width           =   555
      End
      Begin VB.CommandButton cmdDigit 
         Caption         =   "2"
         Height          =   495
         Index           =   2
         Left            =   720
         TabIndex        =   4
         Top             =   1380
         Width           =   555
      End
      Begin VB.CommandButton cmdDigit 
         Caption         =   "3"
         Height          =   495
         Index           =   3
         Left            =   1320
         TabIndex        =   5
         Top             =   1380
         Width           =   555
      End
      Begin VB.CommandButton cmdDigit 
         Caption         =   "4"
         Height          =   495
         Index           =   4
         Left            =   120
         TabIndex        =   6
         Top             =   840
         Width           =   555
      End
      Begin VB.CommandButton cmdDigit 
         Caption         =   "5"
         Height          =   495
         Index           =   5
         Left            =   720
         TabIndex        =   7
         Top             =   840
         Width           =   555
      End
      Begin VB.CommandButton cmdDigit 
         Caption         =   "6"
         Height          =   495
         Index           =   6
         Left            =   1320
         TabIndex        =   8
         Top             =   840
         Width           =   555
      End
      Begin VB.CommandButton cmdDigit 
         Caption         =   "7"
         Height          =   495
         Index           =   7
         Left            =   120
         TabIndex        =   9
         Top             =   300
         Width           =   555
      End
      Begin VB.CommandButton cmdDigit 
         Caption         =   "8"
         Height          =   495
         Index           =   8
         Left            =   720
         TabIndex        =   10
         Top             =   300
         Width           =   555
      End
      Begin VB.CommandButton cmdDigit 
         Caption         =   "9"
         Height          =   495
         Index           =   9
         Left            =   1320
         TabIndex        =   11
         Top             =   300
         Width           =   555
      End
      Begin VB.CommandButton cmdTimes 
         Caption         =   "×"
         Height          =   495
         Left            =   720
         TabIndex        =   1
         Top             =   1920
         Width           =   1155
      End
   End
   Begin VB.Frame fraBasket 
      Caption         =   "&Basket"
      Height          =   3975
      Left            =   2280
      TabIndex        =   12
      Top             =   120
      Width           =   2895
      Begin VB.TextBox txtSku 
         Height          =   315
         Left            =   120
         MaxLength       =   13
         TabIndex        =   13
         Top             =   300
         Width           =   2655
      End
      Begin VB.ListBox lstBasket 
         Height          =   3180
         IntegralHeight  =   0   'False
         Left            =   120
         TabIndex        =   14
         Top             =   660
         Width           =   2655
      End
   End
   Begin VB.Frame fraPay 
      Caption         =   "Payment"
      Height          =   3975
      Left            =   5280
      TabIndex        =   15
      Top             =   120
      Width           =   2055
      Begin VB.PictureBox picTotals 
         BackColor       =   &H00000000&
         BorderStyle     =   0  'None
         Height          =   1095
         Left            =   120
         ScaleHeight     =   1095
         ScaleWidth      =   1815
         TabIndex        =   16
         Top             =   300
         Width           =   1815
         Begin ShopKit.ctlAmount ctlTotal 
            Height          =   615
            Left            =   0
            TabIndex        =   18
            Top             =   420
            Width           =   1815
            _ExtentX        =   3201
            _ExtentY        =   1085
            ForeColor       =   4259584
         End
         Begin VB.Label lblTotalCaption 
            BackStyle       =   0  'Transparent
            Caption         =   "To pay"
            ForeColor       =   &H0000FF00&
            Height          =   255
            Left            =   60
            TabIndex        =   17
            Top             =   60
            Width           =   1695
         End
      End
      Begin VB.OptionButton optCard 
         Caption         =   "C&ard"
         Height          =   255
         Left            =   120
         TabIndex        =   20
         Top             =   1920
         Width           =   1815
      End
      Begin VB.OptionButton optCash 
         Caption         =   "&Cash"
         Height          =   255
         Left            =   120
         TabIndex        =   19
         Top             =   1560
         Value           =   -1  'True
         Width           =   1815
      End
      Begin VB.CommandButton cmdVoid 
         Cancel          =   -1  'True
         Caption         =   "&Void"
         Height          =   495
         Left            =   120
         TabIndex        =   22
         Top             =   3360
         Width           =   1815
      End
      Begin VB.CommandButton cmdPay 
         Caption         =   "&Pay"
         Default         =   -1  'True
         Height          =   495
         Left            =   120
         TabIndex        =   21
         Top             =   2760
         Width           =   1815
      End
   End
End
Attribute VB_Name = "frmSale"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private WithEvents mSession As CTillSession
Attribute mSession.VB_VarHelpID = -1
Private mTyped As String

Private Sub Form_Load()
    Set mSession = Session
    Set mSession.Display = ctlTotal
End Sub

Private Sub Form_Unload(Cancel As Integer)
    Set mSession.Display = Nothing
    Set mSession = Nothing
End Sub

Private Sub Form_KeyPress(KeyAscii As Integer)
    ' Digits go to the keypad unless the cursor is in the article box.
    If ActiveControl Is txtSku Then Exit Sub
    If KeyAscii >= vbKey0 And KeyAscii <= vbKey9 Then cmdDigit_Click KeyAscii - vbKey0: KeyAscii = 0
End Sub

Private Sub cmdDigit_Click(Index As Integer)
    If Len(mTyped) < 3 Then mTyped = mTyped & CStr(Index)
    fraKeypad.Caption = "&Quantity: " & mTyped
End Sub

Private Sub cmdTimes_Click()
    mSession.Quantity = Val(mTyped)
    mTyped = ""
    txtSku.SetFocus
End Sub

Private Sub txtSku_KeyPress(KeyAscii As Integer)
    If KeyAscii <> vbKeyReturn Then Exit Sub
    KeyAscii = 0
    mSession.Scan txtSku.Text
    txtSku.Text = ""
    fraKeypad.Caption = "&Quantity"
End Sub

Private Sub cmdPay_Click()
    If mSession.Basket.Count = 0 Then Beep: Exit Sub
    mSession.CloseSale optCash.Value
End Sub

Private Sub cmdVoid_Click()
    If MsgBox("Void this sale?", vbQuestion + vbYesNo) = vbYes Then mSession.Basket.Clear
End Sub

Private Sub mSession_TotalChanged(ByVal Total As Currency)
    Dim Item As ShopCore.CItem
    lstBasket.Clear
    For Each Item In mSession.Basket
        lstBasket.AddItem Item.Name & vbTab & Format$(Item.LineTotal, "0.00")
    Next
    cmdPay.Enabled = (Total > 0)
End Sub

Private Sub mSession_SaleClosed(ByVal Total As Currency, ByVal PaidCash As Boolean)
    Caption = "Sale - last " & Format$(Total, "0.00") & IIf(PaidCash, " cash", " card")
End Sub
