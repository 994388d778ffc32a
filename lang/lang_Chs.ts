<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDlg</name>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Mobile APP</source>
        <translation>手机APP</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Built on</source>
        <translation>构建于</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于%1</translation>
    </message>
    <message>
        <source>%1 Built on %2 %3</source>
        <translation>%1 构建于 %2 %3</translation>
    </message>
</context>
<context>
    <name>CVersionDlg</name>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>下载失败。</translation>
    </message>
    <message>
        <source>Download completed. Choosing Install Now will close the software automatically.</source>
        <translation>下载完成。选择“立即安装”将自动关闭软件。</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>立即安装</translation>
    </message>
    <message>
        <source>Install Later</source>
        <translation>稍后安装</translation>
    </message>
    <message>
        <source>&lt;p&gt;1.Supports switching between dark and light themes.&lt;br&gt;2.Supports alarm output control.&lt;/p&gt;</source>
        <translation>&lt;p&gt;1.支持深色与浅色主题切换。&lt;br&gt;2.支持报警输出控制。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>LoginCloudDevice</name>
    <message>
        <source>Select Device</source>
        <translation>选择设备</translation>
    </message>
    <message>
        <source>Please select one VMS device.</source>
        <translation>请选择一台VMS设备。</translation>
    </message>
    <message>
        <source>Network Detect</source>
        <translation>网络检测</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cloud Account</source>
        <translation>云账号</translation>
    </message>
    <message>
        <source>Please select one device.</source>
        <translation>请选择一台设备。</translation>
    </message>
    <message>
        <source>Detecting... Please wait.</source>
        <translation>正在检测，请稍候…</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>NAT Type: Unidentified</source>
        <translation>NAT类型：未识别</translation>
    </message>
    <message>
        <source>NAT Type: No NAT, public IP, no firewall</source>
        <translation>NAT类型：无NAT，公网IP，无防火墙</translation>
    </message>
    <message>
        <source>NAT Type: UDP blocked</source>
        <translation>NAT类型：UDP被阻止</translation>
    </message>
    <message>
        <source>NAT Type: Full cone NAT</source>
        <translation>NAT类型：完全锥形NAT</translation>
    </message>
    <message>
        <source>NAT Type: Restricted cone NAT</source>
        <translation>NAT类型：受限锥形NAT</translation>
    </message>
    <message>
        <source>NAT Type: Port restricted cone NAT</source>
        <translation>NAT类型：端口受限锥形NAT</translation>
    </message>
    <message>
        <source>NAT Type: Symmetric NAT</source>
        <translation>NAT类型：对称NAT</translation>
    </message>
    <message>
        <source>NAT Type: No NAT, public IP, symmetric UDP firewall</source>
        <translation>NAT类型：无NAT，公网IP，对称UDP防火墙</translation>
    </message>
</context>
<context>
    <name>LoginDlg</name>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Current Server:</source>
        <translation>当前服务器：</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>记住密码</translation>
    </message>
    <message>
        <source>IP/Domain</source>
        <translation>IP/域名</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>云</translation>
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation>请输入用户名。</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>用户名或密码错误。</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>密码错误。</translation>
    </message>
    <message>
        <source>Your permission has been changed. Please log in again.</source>
        <translation>您的权限已变更，请重新登录。</translation>
    </message>
    <message>
        <source>User information changed. Please log in again.</source>
        <translation>用户信息已变更，请重新登录。</translation>
    </message>
    <message>
        <source>Server is restarting. Please log in again.</source>
        <translation>服务器正在重启，请重新登录。</translation>
    </message>
    <message>
        <source>Disconnected from server. Please log in again.</source>
        <translation>与服务器的连接已断开，请重新登录。</translation>
    </message>
    <message>
        <source>User role has been changed. Please log in again.</source>
        <translation>用户角色已变更，请重新登录。</translation>
    </message>
    <message>
        <source>The relevant organization(s) assigned to your role(s) has changed. Please log in again.</source>
        <translation>分配给您角色的相关组织已变更，请重新登录。</translation>
    </message>
    <message>
        <source>An alarm subscription exception has occurred. Please log in again.</source>
        <translation>报警订阅发生异常，请重新登录。</translation>
    </message>
    <message>
        <source>You are not allowed to log in during this period. Please contact admin.</source>
        <translation>当前时段不允许登录，请联系管理员。</translation>
    </message>
</context>
</TS>
